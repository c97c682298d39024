#pragma once

#include <functional>
#include <tuple>

#include "platform/binding/BindingContext.h"
#include "platform/binding/BoundProperty.h"
#include "platform/binding/ContextSchema.h"

namespace signals {
class SignalBus;
}

namespace crowd {

struct CircleFadeSignal;

// The view model of the full-screen transition overlay. A request turns the overlay on with its
// covering animation; the view reports the end of each animation through `AnimationCompleted`.
// The first report runs the request's `OnFade` (the screen is covered) and starts the revealing
// animation, the second runs `OnCompleted` and turns the overlay off. One request at a time.
class CircleFadeContext final : public binding::BindingContext {
public:
    explicit CircleFadeContext(signals::SignalBus& signalBus);

    static auto Bindings() {
        return std::tuple(binding::Bind("IsActive", &CircleFadeContext::isActiveProperty),
                          binding::Bind("IsFading", &CircleFadeContext::isFadingProperty),
                          binding::BindCommand("AnimationCompleted", &CircleFadeContext::AnimationCompleted));
    }

    bool IsActive() const { return isActiveProperty.Value(); }
    void IsActive(bool value) { isActiveProperty.Value(value); }
    bool IsFading() const { return isFadingProperty.Value(); }
    void IsFading(bool value) { isFadingProperty.Value(value); }

    void Activate() override;
    void Deactivate() override;

    // A request while one is served is refused with an error line.
    void OnFade(const CircleFadeSignal& signal);
    // The view's report that its current animation is over; while idle it does nothing.
    void AnimationCompleted();

private:
    void OnOver();

    binding::BoundProperty<bool> isActiveProperty{false};
    binding::BoundProperty<bool> isFadingProperty{false};
    signals::SignalBus& _signalBus;
    std::function<void()> _onFaded;
    std::function<void()> _onOver;
    bool _inProgress = false;
};

}  // namespace crowd
