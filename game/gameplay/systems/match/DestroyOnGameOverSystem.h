#pragma once

#include <vector>

#include "game/gameplay/systems/match/FlagAddedSystem.h"

namespace crowd {

// At game over: destroys every member of one group.
class DestroyOnGameOverSystem : public FlagAddedSystem {
protected:
    DestroyOnGameOverSystem(GameContext& context, const ecs::Matcher& matcher);

    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    ecs::Group<GameEntity>& _group;
    std::vector<GameEntity*> _buffer;  // the members, copied: destroying them empties the group
};

}  // namespace crowd
