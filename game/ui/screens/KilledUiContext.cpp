#include "game/ui/screens/KilledUiContext.h"

#include "platform/routines/Scheduler.h"
#include "platform/signals/SignalBus.h"

namespace crowd {

KilledUiContext::KilledUiContext(Contexts& /*contexts*/, signals::SignalBus& bus,
                                 routines::Scheduler& scheduler)
    : _bus(bus), _scheduler(scheduler) {}

void KilledUiContext::Activate() {
    _bus.Subscribe(this, &KilledUiContext::OnResetGame);
    _bus.Subscribe(this, &KilledUiContext::OnPlayerKilled);
    _bus.Subscribe(this, &KilledUiContext::OnContinue);
}

void KilledUiContext::Deactivate() {
    _bus.Unsubscribe(this, &KilledUiContext::OnResetGame);
    _bus.Unsubscribe(this, &KilledUiContext::OnPlayerKilled);
    _bus.Unsubscribe(this, &KilledUiContext::OnContinue);
}

void KilledUiContext::OnPlayerKilled(const LocalPlayerKilledSignal&) {
    IsActive(true);
    IsHidden(false);
}

void KilledUiContext::OnContinue(const ContinueFromKilledAction&) {
    _bus.Fire(ContinueAction{});
}

// A plain delay: a second reset while one waits starts a second one, and both switch off.
void KilledUiContext::OnResetGame(const ResetGameSignal&) {
    IsHidden(true);
    _scheduler.Run(SwitchOffAfterDelay());
}

routines::Routine KilledUiContext::SwitchOffAfterDelay() {
    co_await routines::WaitSeconds(kHideDelaySeconds);
    IsActive(false);
}

}  // namespace crowd
