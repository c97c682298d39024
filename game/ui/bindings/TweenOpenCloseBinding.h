#pragma once

#include "platform/binding/ValueSetters.h"
#include "platform/tween/TweenAnimation.h"

namespace crowd {

// Opens and closes with a placed animation: true restarts it from its beginning, false plays it
// backwards from where it is to its beginning.
class TweenOpenCloseBinding final : public binding::ComponentValueSetter<tween::TweenAnimation, bool> {
protected:
    void OnValueChanged(tween::TweenAnimation& animation, const bool& value) override {
        if (value)
            animation.Restart();
        else
            animation.PlayBackwards();
    }
};

}  // namespace crowd
