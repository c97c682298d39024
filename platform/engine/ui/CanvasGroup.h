#pragma once

#include <algorithm>

#include "platform/engine/Component.h"

namespace engine {

// Fades the user-interface objects at and below its object: they are drawn with `alpha` times
// their own opacity (nested groups multiply). Alpha is kept from 0 to 1.
class CanvasGroup : public Component {
public:
    float alpha() const { return _alpha; }
    void alpha(float value) { _alpha = std::clamp(value, 0.0f, 1.0f); }

private:
    float _alpha = 1.0f;
};

}  // namespace engine
