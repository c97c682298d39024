#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// Starts the pedestrian spawner's clock at 0 when the match starts.
class CreateSpawnTimerOnGameStartSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit CreateSpawnTimerOnGameStartSystem(Contexts& contexts);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    GameContext& _gameContext;
};

}  // namespace crowd
