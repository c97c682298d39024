#pragma once

#include "game/gameplay/systems/match/DestroyOnGameOverSystem.h"

namespace crowd {

// At game over: the pedestrian spawner stops with its clock.
class DestroySpawnTimerOnGameOverSystem final : public DestroyOnGameOverSystem {
public:
    explicit DestroySpawnTimerOnGameOverSystem(Contexts& contexts)
        : DestroyOnGameOverSystem(contexts.game(), GameMatcher::SpawnTimer()) {}
};

}  // namespace crowd
