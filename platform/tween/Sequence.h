#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/tween/Ease.h"

namespace tween {

// A float value moved from where it is when its step begins to `to` over `duration` seconds.
struct FloatTween {
    std::function<float()> get;
    std::function<void(float)> set;
    float to = 0.0f;
    float duration = 0.0f;
    Ease ease = kDefaultEase;
};

// Steps played one after the other: pauses and value tweens, then the completion callback.
class Sequence {
public:
    struct Step {
        float seconds = 0.0f;
        FloatTween tween;  // without `set`: a pause
    };

    Sequence& AppendInterval(float seconds) {
        _steps.push_back({seconds, {}});
        return *this;
    }
    Sequence& Append(FloatTween tween) {
        const float seconds = tween.duration;
        _steps.push_back({seconds, std::move(tween)});
        return *this;
    }
    Sequence& OnComplete(std::function<void()> callback) {
        _onComplete = std::move(callback);
        return *this;
    }

private:
    friend class TweenRunner;

    std::vector<Step> _steps;
    std::function<void()> _onComplete;
};

}  // namespace tween
