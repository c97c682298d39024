#include "platform/engine/FrameClock.h"

#include <algorithm>

namespace engine {
namespace {

// Weight of the newest frame in the smoothed frame time.
constexpr float kSmoothing = 0.2f;

}  // namespace

FrameClock::FrameClock(FrameClockSettings settings) : _settings(settings) {}

void FrameClock::Advance(double wallSeconds) {
    _deltaTime = _settings.realTime
                     ? static_cast<float>(std::clamp(wallSeconds, 0.0, double{_settings.maximumStep}))
                     : _settings.fixedStep;
    _smoothDeltaTime =
        _frameCount == 0 ? _deltaTime : _smoothDeltaTime + (_deltaTime - _smoothDeltaTime) * kSmoothing;
    ++_frameCount;
    _time += _deltaTime;
}

}  // namespace engine
