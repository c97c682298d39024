#pragma once

#include <vector>

#include "game/gameplay/systems/reset/ResetStepSystem.h"

namespace crowd {

// A reset step that unlinks and destroys every member of one group.
class DestroyGroupSystem : public ResetStepSystem {
protected:
    DestroyGroupSystem(GameContext& context, const ecs::Matcher& matcher)
        : ResetStepSystem(context), _group(context.GetGroup(matcher)) {}

    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    ecs::Group<GameEntity>& _group;
    std::vector<GameEntity*> _buffer;  // the members, copied: destroying them empties the group
};

// Step 1: the pedestrians, those still waiting to join a crowd included.
class DestroyPeopleSystem final : public DestroyGroupSystem {
public:
    explicit DestroyPeopleSystem(Contexts& contexts)
        : DestroyGroupSystem(contexts.game(), GameMatcher::People()) {}
};

// Step 2: the followers of every crowd.
class DestroyFollowersSystem final : public DestroyGroupSystem {
public:
    explicit DestroyFollowersSystem(Contexts& contexts)
        : DestroyGroupSystem(contexts.game(), GameMatcher::Follower()) {}
};

// Step 3: the leaders, the player's and the bots', killed ones included.
class DestroyPlayerSystem final : public DestroyGroupSystem {
public:
    explicit DestroyPlayerSystem(Contexts& contexts)
        : DestroyGroupSystem(contexts.game(), GameMatcher::CrowdLeader()) {}
};

}  // namespace crowd
