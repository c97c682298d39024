#pragma once

#include "platform/binding/ValueSetters.h"
#include "platform/tween/TweenAnimation.h"

namespace crowd {

// True plays the placed animation backwards to its beginning; false does nothing.
class TweenPlayBackBinding final : public binding::ComponentValueSetter<tween::TweenAnimation, bool> {
protected:
    void OnValueChanged(tween::TweenAnimation& animation, const bool& value) override {
        if (value)
            animation.PlayBackwards();
    }
};

}  // namespace crowd
