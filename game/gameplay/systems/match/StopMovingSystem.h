#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// At game over: ends the match mark, stops every crowd from running and halts the navigation agents
// of the pedestrians and of the bots still shown (killed bots are hidden and skipped).
class StopMovingSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit StopMovingSystem(Contexts& contexts);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    ecs::Group<GameEntity>& _followers;
    ecs::Group<GameEntity>& _people;
    ecs::Group<GameEntity>& _bots;
    GameContext& _gameContext;
};

}  // namespace crowd
