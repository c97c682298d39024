#pragma once

#include <memory>
#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// Outside a match, a new collider is switched off. No system list contains it.
class DisableColliderSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit DisableColliderSystem(Contexts& contexts);

    static std::unique_ptr<ecs::Collector<GameEntity>> GetTrigger(GameContext& context);

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    GameContext& _game;
};

}  // namespace crowd
