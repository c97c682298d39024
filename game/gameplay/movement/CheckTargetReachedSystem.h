#pragma once

#include "game/ecs/Contexts.h"
#include "platform/ecs/Systems.h"

namespace crowd {

// Flags a walker `TargetReached` when its agent stands within its stopping distance of its
// destination and either has no route left or has come to a standstill.
class CheckTargetReachedSystem final : public ecs::IExecuteSystem {
public:
    explicit CheckTargetReachedSystem(Contexts& contexts);

    void Execute() override;

private:
    static bool HasArrived(const engine::NavigationAgent& agent);

    ecs::Group<GameEntity>& _group;
};

}  // namespace crowd
