/*
 * Creates one timer entity per batch of StartGame marks; the duration is copied at construction,
 * so later changes to the settings do not reach it.
 */
#include "game/gameplay/systems/match/CreateGameTimerSystem.h"

namespace crowd {

CreateGameTimerSystem::CreateGameTimerSystem(Contexts& contexts, const GeneralSettings& settings)
    : ReactiveSystem(contexts.game(), {GameMatcher::StartGame().Added()}),
      _gameContext(contexts.game()),
      _matchDuration(settings.MatchTimeSeconds) {}

void CreateGameTimerSystem::Execute(const std::vector<GameEntity*>&) {
    _gameContext.CreateEntity()->AddGameTimer(_matchDuration);
}

}  // namespace crowd
