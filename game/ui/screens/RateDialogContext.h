#pragma once

#include <tuple>

#include "platform/binding/BindingContext.h"
#include "platform/binding/BoundProperty.h"
#include "platform/binding/ContextSchema.h"

namespace signals {
class SignalBus;
}

namespace crowd {

class RateService;
struct RateLaterAction;
struct RateNowAction;

// The dialog of the results screen that asks for a store rating. Either answer closes it and
// continues; rating now also opens the store page and reports that the game was rated.
class RateDialogContext final : public binding::BindingContext {
public:
    RateDialogContext(signals::SignalBus& signalBus, RateService& rateService);

    static auto Bindings() {
        return std::tuple(binding::Bind("IsOpened", &RateDialogContext::isOpenedProperty));
    }

    bool IsOpened() const { return isOpenedProperty.Value(); }
    void IsOpened(bool value) { isOpenedProperty.Value(value); }

    void Activate() override;
    void Deactivate() override;

    void OnRateNow(const RateNowAction& action);
    void OnRateLater(const RateLaterAction& action);

private:
    binding::BoundProperty<bool> isOpenedProperty{false};
    signals::SignalBus& _signalBus;
    RateService& _rateService;
};

}  // namespace crowd
