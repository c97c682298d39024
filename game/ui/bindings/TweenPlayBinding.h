#pragma once

#include "platform/binding/ValueSetters.h"
#include "platform/tween/TweenAnimation.h"

namespace crowd {

// True restarts the placed animation from its beginning; false does nothing.
class TweenPlayBinding final : public binding::ComponentValueSetter<tween::TweenAnimation, bool> {
protected:
    void OnValueChanged(tween::TweenAnimation& animation, const bool& value) override {
        if (value)
            animation.Restart();
    }
};

}  // namespace crowd
