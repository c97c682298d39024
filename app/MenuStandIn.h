#pragma once

#include <vector>

#include "game/shell/signals/PlayerData.h"
#include "platform/routines/RoutineHandle.h"

namespace routines {
class Routine;
class Scheduler;
}  // namespace routines

namespace signals {
class SignalBus;
}

namespace crowd {

struct OnFinalScoreSignal;
struct PlayerExistsSignal;

// What the start and end-of-match screens do in a headless run, where nobody presses their buttons:
// the match starts (StartGameSignal) a frame after the start menu opens, once the menu's input map is
// on, and the end screen is left by continuing (ContinueAction), which sets the next match up; that
// one starts a frame later, once the reset has run. It keeps the final ranking of each match. It
// listens to the bus while it lives.
class MenuStandIn {
public:
    MenuStandIn(signals::SignalBus& signalBus, routines::Scheduler& scheduler);
    MenuStandIn(const MenuStandIn&) = delete;
    MenuStandIn& operator=(const MenuStandIn&) = delete;
    ~MenuStandIn();

    // Leaves the end of the last match for the next one.
    void Continue();

    // True from the final scores of a match until the next one is continued to.
    bool matchOver() const { return _matchOver; }
    // The crowds of the last finished match, best first (most followers; equal scores keep the
    // order of the rows).
    const std::vector<PlayerData>& ranking() const { return _ranking; }

    void OnPlayerExists(const PlayerExistsSignal& signal);
    void OnFinalScore(const OnFinalScoreSignal& signal);

private:
    void StartMatch();
    static routines::Routine StartNextFrame(MenuStandIn& menu);

    signals::SignalBus& _signalBus;
    routines::Scheduler& _scheduler;
    routines::RoutineHandle _start;
    bool _matchOver = false;
    std::vector<PlayerData> _ranking;
};

}  // namespace crowd
