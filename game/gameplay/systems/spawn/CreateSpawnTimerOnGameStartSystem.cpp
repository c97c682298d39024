/*
 * Creates one new entity carrying the spawn timer per batch of match starts, whatever number of
 * marks the batch holds.
 */
#include "game/gameplay/systems/spawn/CreateSpawnTimerOnGameStartSystem.h"

namespace crowd {

CreateSpawnTimerOnGameStartSystem::CreateSpawnTimerOnGameStartSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::StartGame().Added()}), _gameContext(contexts.game()) {}

void CreateSpawnTimerOnGameStartSystem::Execute(const std::vector<GameEntity*>&) {
    _gameContext.CreateEntity()->AddSpawnTimer(0.0f);
}

}  // namespace crowd
