/*
 * Reacts to the game-over mark by clearing the match mark, then the move flags, then halting the
 * agents. The three groups are fetched once in the constructor and walked with the members they
 * hold at that moment.
 */
#include "game/gameplay/systems/match/StopMovingSystem.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/navigation/NavigationAgent.h"

namespace crowd {
namespace {

// A character whose view is not bound yet has no agent to stop.
void StopAgent(GameEntity& entity) {
    if (entity.hasNavMeshAgent())
        entity.navMeshAgent()->Value->isStopped(true);
}

}  // namespace

StopMovingSystem::StopMovingSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::GameOver().Added()}),
      _followers(contexts.game().GetGroup(GameMatcher::LeaderFollower())),
      _people(contexts.game().GetGroup(GameMatcher::People())),
      _bots(contexts.game().GetGroup(GameMatcher::Bot())),
      _gameContext(contexts.game()) {}

void StopMovingSystem::Execute(const std::vector<GameEntity*>&) {
    _gameContext.isStartGame(false);
    // Leaders carry a LeaderFollower that names themselves, so this loop reaches them along with
    // their followers.
    for (GameEntity* member : _followers)
        member->isMove(false);
    for (GameEntity* person : _people)
        StopAgent(*person);
    // The view is checked first because the scene object is reached through it.
    for (GameEntity* bot : _bots)
        if (bot->hasObjectView() && bot->objectView()->SceneObject->activeSelf())
            StopAgent(*bot);
}

}  // namespace crowd
