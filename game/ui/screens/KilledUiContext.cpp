/*
 * Shows a screen when the local player is killed and takes it down on a reset, using one flag for
 * the animation and one for being enabled. In between, the player's wish to continue is passed on
 * as ContinueAction. Signals are heard only from Activate to Deactivate.
 */
#include "game/ui/screens/KilledUiContext.h"

#include "platform/routines/Scheduler.h"
#include "platform/signals/SignalBus.h"

namespace crowd {

KilledUiContext::KilledUiContext(Contexts& /*contexts*/, signals::SignalBus& bus,
                                 routines::Scheduler& scheduler)
    : _bus(bus), _scheduler(scheduler) {}

void KilledUiContext::Activate() {
    _subscriptions = signals::Subscriptions{_bus.Connect(this, &KilledUiContext::OnResetGame),
                                            _bus.Connect(this, &KilledUiContext::OnPlayerKilled),
                                            _bus.Connect(this, &KilledUiContext::OnContinue)};
}

void KilledUiContext::Deactivate() {
    _subscriptions.EndAll();
}

void KilledUiContext::OnPlayerKilled(const LocalPlayerKilledSignal&) {
    IsActive(true);
    IsHidden(false);
}

// Changes neither flag: the screen stays up until ResetGameSignal arrives.
void KilledUiContext::OnContinue(const ContinueFromKilledAction&) {
    _bus.Fire(ContinueAction{});
}

// A plain delay: a second reset while one waits starts a second one, and both switch off.
void KilledUiContext::OnResetGame(const ResetGameSignal&) {
    // Hidden first and disabled later, since disabling at once would cut the closing animation
    // short.
    IsHidden(true);
    _scheduler.Run(SwitchOffAfterDelay());
}

routines::Routine KilledUiContext::SwitchOffAfterDelay() {
    co_await routines::WaitSeconds(kHideDelaySeconds);
    IsActive(false);
}

}  // namespace crowd
