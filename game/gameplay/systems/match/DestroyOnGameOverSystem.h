#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// At game over: destroys every member of one group.
class DestroyOnGameOverSystem : public ecs::ReactiveSystem<GameEntity> {
protected:
    DestroyOnGameOverSystem(GameContext& context, const ecs::Matcher& matcher);

    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    ecs::Group<GameEntity>& _group;
    std::vector<GameEntity*> _buffer;  // the members, copied: destroying them empties the group
};

}  // namespace crowd
