#pragma once

#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tween/Sequence.h"

namespace tween {

// A canvas group's alpha, from where it is to `to` over `duration` seconds; for TweenRunner::Play
// through a Sequence, or appended after a pause. The group must outlive the tween.
inline FloatTween Alpha(engine::CanvasGroup& group, float to, float duration, Ease ease = kDefaultEase) {
    return {[&group] { return group.alpha(); }, [&group](float alpha) { group.alpha(alpha); }, to, duration,
            ease};
}

}  // namespace tween
