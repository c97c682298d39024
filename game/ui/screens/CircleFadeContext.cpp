/*
 * Serves one fade request at a time in two steps that the view drives: OnFade stores the request's
 * callbacks and raises both flags, then each AnimationCompleted moves one step on. While a request
 * is served, IsFading tells the covering step from the revealing one.
 */
#include "game/ui/screens/CircleFadeContext.h"

#include "game/shell/logging/LogManager.h"
#include "game/shell/signals/Signals.h"
#include "platform/signals/SignalBus.h"

namespace crowd {
namespace {

ILog& Log() {
    static ILog& log = LogManager::GetLogger("CircleFadeContext");
    return log;
}

}  // namespace

CircleFadeContext::CircleFadeContext(signals::SignalBus& signalBus) : _signalBus(signalBus) {}

void CircleFadeContext::Activate() {
    _subscriptions = signals::Subscriptions{_signalBus.Connect(this, &CircleFadeContext::OnFade)};
}

void CircleFadeContext::Deactivate() {
    _subscriptions.EndAll();
}

void CircleFadeContext::OnFade(const CircleFadeSignal& signal) {
    if (_inProgress) {
        Log().Err("Fading already in progress");
        return;
    }
    _inProgress = true;
    _onFaded = signal.OnFade;
    _onOver = signal.OnCompleted;
    IsActive(true);
    IsFading(true);
}

void CircleFadeContext::AnimationCompleted() {
    if (!_inProgress)
        return;
    if (IsFading()) {
        IsFading(false);
        if (_onFaded)
            _onFaded();
    } else {
        OnOver();
    }
}

void CircleFadeContext::OnOver() {
    if (_onOver)
        _onOver();
    // Cleared only after the callback, so a request that reaches OnFade during it is refused, not
    // wiped by the resets below.
    _inProgress = false;
    IsActive(false);
    _onFaded = nullptr;
    _onOver = nullptr;
}

}  // namespace crowd
