#pragma once

#include "game/gameplay/systems/match/DestroyOnGameOverSystem.h"

namespace crowd {

// At game over: the match clock goes, before the event systems could report a final value of it.
class DestroyTimerSystem final : public DestroyOnGameOverSystem {
public:
    explicit DestroyTimerSystem(Contexts& contexts)
        : DestroyOnGameOverSystem(contexts.game(), GameMatcher::GameTimer()) {}
};

}  // namespace crowd
