/*
 * Shapes a tween's progress with quadratic curves that run from 0 to 1, and finds a curve by its
 * exact, case-sensitive name.
 */
#include "platform/tween/Ease.h"

#include <algorithm>

namespace tween {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // Two parabolas that meet at 0.5, the second mirroring the first: 0.25 gives 0.125 and
            // 0.75 gives 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    }
    return t;
}

std::optional<Ease> EaseNamed(std::string_view name) {
    if (name == "Linear")
        return Ease::Linear;
    if (name == "InQuad")
        return Ease::InQuad;
    if (name == "OutQuad")
        return Ease::OutQuad;
    if (name == "InOutQuad")
        return Ease::InOutQuad;
    return std::nullopt;
}

}  // namespace tween
