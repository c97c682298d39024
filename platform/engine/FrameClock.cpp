#include "platform/engine/FrameClock.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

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

FrameClock::WallTime FrameClock::wallTime() const {
    return _setWallTime ? *_setWallTime : std::chrono::system_clock::now();
}

// The C library's local time: the standard library of g++ 12 has no time-zone database.
std::int64_t FrameClock::LocalTicks(WallTime time) {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto wholeSeconds = floor<seconds>(time);
    const std::time_t unixSeconds = system_clock::to_time_t(wholeSeconds);
    std::tm local{};
    if (localtime_r(&unixSeconds, &local) == nullptr)
        throw std::out_of_range("the wall-clock time cannot be made local");
    const year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                              day{static_cast<unsigned>(local.tm_mday)}};
    // In ticks throughout: the clock's own nanoseconds do not reach back to the year 1.
    const Ticks sinceYearOne = duration_cast<Ticks>(sys_days{date} - sys_days{year{1} / January / 1}) +
                               hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec} +
                               duration_cast<Ticks>(time - wholeSeconds);
    return sinceYearOne.count();
}

}  // namespace engine
