#pragma once

#include <functional>
#include <tuple>

#include "platform/binding/BindingContext.h"
#include "platform/binding/BoundProperties.h"
#include "platform/signals/Subscription.h"

namespace signals {
class SignalBus;
}

namespace crowd {

struct CircleFadeSignal;

// The bound properties, in binding order.
#define CROWD_CIRCLE_FADE_PROPERTIES(VALUE, PART) \
    VALUE(bool, IsActive, isActive, false)        \
    VALUE(bool, IsFading, isFading, false)

// The view model of the full-screen transition overlay. A request turns the overlay on with its
// covering animation; the view reports the end of each animation through `AnimationCompleted`.
// The first report runs the request's `OnFade` (the screen is covered) and starts the revealing
// animation, the second runs `OnCompleted` and turns the overlay off. One request at a time.
class CircleFadeContext final : public binding::BindingContext {
public:
    explicit CircleFadeContext(signals::SignalBus& signalBus);

    static auto Bindings() {
        return CROWD_BOUND_BINDINGS(
            CircleFadeContext, CROWD_CIRCLE_FADE_PROPERTIES,
            binding::BindCommand("AnimationCompleted", &CircleFadeContext::AnimationCompleted));
    }

    CROWD_BOUND_ACCESSORS(CROWD_CIRCLE_FADE_PROPERTIES)

    void Activate() override;
    void Deactivate() override;

    // A request while one is served is refused with an error line.
    void OnFade(const CircleFadeSignal& signal);
    // The view's report that its current animation is over; while idle it does nothing.
    void AnimationCompleted();

private:
    void OnOver();

    CROWD_BOUND_FIELDS(CROWD_CIRCLE_FADE_PROPERTIES)
    signals::SignalBus& _signalBus;
    std::function<void()> _onFaded;
    std::function<void()> _onOver;
    bool _inProgress = false;
    signals::Subscriptions _subscriptions;  // while active; last, so it ends first
};

}  // namespace crowd
