#pragma once

#include <tuple>

#include "platform/binding/BindingContext.h"
#include "platform/binding/BoundProperties.h"
#include "platform/signals/Subscription.h"

namespace signals {
class SignalBus;
}

namespace crowd {

class RateService;
struct RateLaterAction;
struct RateNowAction;

// The bound properties, in binding order.
#define CROWD_RATE_DIALOG_PROPERTIES(VALUE, PART) VALUE(bool, IsOpened, isOpened, false)

// The dialog of the results screen that asks for a store rating. Either answer closes it and
// continues; rating now also opens the store page and reports that the game was rated.
class RateDialogContext final : public binding::BindingContext {
public:
    RateDialogContext(signals::SignalBus& signalBus, RateService& rateService);

    static auto Bindings() { return CROWD_BOUND_BINDINGS(RateDialogContext, CROWD_RATE_DIALOG_PROPERTIES); }

    CROWD_BOUND_ACCESSORS(CROWD_RATE_DIALOG_PROPERTIES)

    void Activate() override;
    void Deactivate() override;

    void OnRateNow(const RateNowAction& action);
    void OnRateLater(const RateLaterAction& action);

private:
    CROWD_BOUND_FIELDS(CROWD_RATE_DIALOG_PROPERTIES)
    signals::SignalBus& _signalBus;
    RateService& _rateService;
    signals::Subscriptions _subscriptions;  // while active; last, so it ends first
};

}  // namespace crowd
