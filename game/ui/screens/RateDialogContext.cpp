/*
 * Answers the two buttons of the rating dialog, listening on the signal bus between Activate and
 * Deactivate.
 */
#include "game/ui/screens/RateDialogContext.h"

#include "game/shell/services/RateService.h"
#include "game/shell/signals/Signals.h"
#include "platform/signals/SignalBus.h"

namespace crowd {

RateDialogContext::RateDialogContext(signals::SignalBus& signalBus, RateService& rateService)
    : _signalBus(signalBus), _rateService(rateService) {}

void RateDialogContext::Activate() {
    _subscriptions = signals::Subscriptions{_signalBus.Connect(this, &RateDialogContext::OnRateNow),
                                            _signalBus.Connect(this, &RateDialogContext::OnRateLater)};
}

void RateDialogContext::Deactivate() {
    _subscriptions.EndAll();
}

void RateDialogContext::OnRateNow(const RateNowAction&) {
    IsOpened(false);
    _rateService.RateGame();
    // The rating is reported before the continue: the start screen hides its rate button on the
    // first and shows itself again on the second.
    _signalBus.Fire(GameRatedSignal{});
    _signalBus.Fire(ContinueAction{});
}

void RateDialogContext::OnRateLater(const RateLaterAction&) {
    IsOpened(false);
    _signalBus.Fire(ContinueAction{});
}

}  // namespace crowd
