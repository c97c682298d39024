/*
 * Turns each pending NewLeader into a LeaderFollower, which in turn sets off SetNewLeaderSystem.
 */
#include "game/gameplay/systems/crowd/UpdatePeopleLeaderSystem.h"

namespace crowd {

UpdatePeopleLeaderSystem::UpdatePeopleLeaderSystem(Contexts& contexts)
    : _group(contexts.game().GetGroup(GameMatcher::NewLeader())) {
    _cache.reserve(150);
}

void UpdatePeopleLeaderSystem::Execute() {
    for (GameEntity* person : _group.GetEntities(_cache)) {
        GameEntity* leader = person->newLeader()->Leader;
        person->AddLeaderFollower(leader);
        // The count is read afresh for each person, so two joining a leader with 7 make it 9.
        leader->ReplaceFollowersCounter(leader->followersCounter()->Value + 1);
        person->RemoveNewLeader();
    }
}

}  // namespace crowd
