/*
 * Turns bus signals into the next match start by way of a one-frame routine. Both the
 * player-exists signal and Continue schedule that routine, which fires the start signal when it
 * resumes.
 */
#include "app/MenuStandIn.h"

#include <algorithm>

#include "game/shell/signals/Signals.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Scheduler.h"
#include "platform/signals/SignalBus.h"

namespace crowd {

MenuStandIn::MenuStandIn(signals::SignalBus& signalBus, routines::Scheduler& scheduler)
    : _signalBus(signalBus), _scheduler(scheduler) {
    _signalBus.Subscribe(this, &MenuStandIn::OnPlayerExists);
    _signalBus.Subscribe(this, &MenuStandIn::OnFinalScore);
}

MenuStandIn::~MenuStandIn() {
    // The waiting routine holds a reference to this object, so it must be cancelled before the
    // object goes.
    _scheduler.Cancel(_start);
    _signalBus.Unsubscribe(this, &MenuStandIn::OnPlayerExists);
    _signalBus.Unsubscribe(this, &MenuStandIn::OnFinalScore);
}

void MenuStandIn::Continue() {
    // Cleared before the action is fired, so a handler that asks matchOver() during the firing
    // already gets false.
    _matchOver = false;
    _signalBus.Fire(ContinueAction{});
    _start = _scheduler.Run(StartNextFrame(*this));
}

void MenuStandIn::OnPlayerExists(const PlayerExistsSignal&) {
    _start = _scheduler.Run(StartNextFrame(*this));
}

void MenuStandIn::OnFinalScore(const OnFinalScoreSignal& signal) {
    _ranking.assign(signal.PlayerData.begin(), signal.PlayerData.end());
    std::stable_sort(_ranking.begin(), _ranking.end(),
                     [](const PlayerData& a, const PlayerData& b) { return a.Score > b.Score; });
    _matchOver = true;
}

void MenuStandIn::StartMatch() {
    _signalBus.Fire(StartGameSignal{});
}

routines::Routine MenuStandIn::StartNextFrame(MenuStandIn& menu) {
    // Nothing is fired until the routine resumes, which leaves the current frame to finish its
    // work on the reset.
    co_await routines::WaitFrame();
    menu.StartMatch();
}

}  // namespace crowd
