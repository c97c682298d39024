#pragma once

#include <memory>
#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// While a match runs, a new collider switches every character collider on. No system list
// contains it.
class EnableTriggersOnStartSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit EnableTriggersOnStartSystem(Contexts& contexts);

    static std::unique_ptr<ecs::Collector<GameEntity>> GetTrigger(GameContext& context);

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    GameContext& _game;
    ecs::Group<GameEntity>& _colliders;
};

}  // namespace crowd
