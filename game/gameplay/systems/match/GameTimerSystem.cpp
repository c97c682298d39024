/*
 * Counts the timers down in Execute and removes the finished ones in Cleanup, with MatchEnd
 * deciding whether a time-out still counts.
 */
#include "game/gameplay/systems/match/GameTimerSystem.h"

#include <algorithm>

#include "game/shell/services/ITimeService.h"
#include "game/shell/signals/Signals.h"
#include "platform/signals/SignalBus.h"

namespace crowd {

GameTimerSystem::GameTimerSystem(Contexts& contexts, ITimeService& timeService, signals::SignalBus& signalBus,
                                 MatchEnd& matchEnd)
    : _group(contexts.game().GetGroup(GameMatcher::GameTimer())),
      _timeService(timeService),
      _matchEnd(matchEnd),
      _signalBus(signalBus) {}

void GameTimerSystem::Execute() {
    for (GameEntity* timer : _group.GetEntities(_buffer)) {
        // The clamp makes the zero test catch the frame in which the time runs out, and only that one.
        const float timeLeft = std::max(timer->gameTimer()->TimeLeft - _timeService.DeltaTime(), 0.0f);
        timer->ReplaceGameTimer(timeLeft);
        // With 0.01 s left and a frame of 0.016 s the clamp gives exactly 0. TryEnd changes state,
        // so it must stay behind the zero test.
        if (timeLeft == 0.0f && _matchEnd.TryEnd())
            _signalBus.Fire(TimeOutSignal{});
    }
}

void GameTimerSystem::Cleanup() {
    for (GameEntity* timer : _group.GetEntities(_buffer))
        if (timer->gameTimer()->TimeLeft == 0.0f)
            timer->Destroy();
}

}  // namespace crowd
