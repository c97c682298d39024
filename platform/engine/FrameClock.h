#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

struct FrameClockSettings {
    // The step every frame takes in fixed-step mode, and the step the physics-like phases assume.
    float fixedStep = 1.0f / 60.0f;
    // Real-time mode: frames take the wall-clock time that passed; the loop paces them to the step.
    bool realTime = false;
    // In real-time mode a frame never takes longer than this (a stall is not replayed as one jump).
    float maximumStep = 1.0f / 3.0f;
};

// The engine's clock of frames. The frame loop advances it once at the start of every frame; the
// values stay the same for the whole frame. With the default fixed step a run is reproducible.
// It also reads the date and time of the wall clock, which a test can set.
class FrameClock {
public:
    using WallTime = std::chrono::system_clock::time_point;

    // Ticks are units of 100 ns.
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

    explicit FrameClock(FrameClockSettings settings = {});

    // Seconds the current frame takes.
    float deltaTime() const { return _deltaTime; }
    // `deltaTime` smoothed over the last frames (an exponential average).
    float smoothDeltaTime() const { return _smoothDeltaTime; }
    float fixedStep() const { return _settings.fixedStep; }
    bool isRealTime() const { return _settings.realTime; }
    // 1 in the first frame; 0 before it.
    int frameCount() const { return _frameCount; }
    // Seconds since the start, the current frame's step included.
    float time() const { return static_cast<float>(_time); }

    // Starts the next frame. `wallSeconds` is the wall-clock time since the previous frame began;
    // it is used only in real-time mode (clamped to 0..maximumStep), the fixed step otherwise.
    void Advance(double wallSeconds = 0.0);

    // The wall clock's present time: the system's, or the time last set.
    WallTime wallTime() const;
    void wallTime(WallTime value) { _setWallTime = value; }
    // `wallTime()` as the local date and time, without its time zone: ticks since midnight at the
    // start of 1 January of the year 1 on the local wall clock.
    std::int64_t localTicks() const { return LocalTicks(wallTime()); }
    // Raises std::out_of_range for a time that the C library cannot make local.
    static std::int64_t LocalTicks(WallTime time);

private:
    FrameClockSettings _settings;
    std::optional<WallTime> _setWallTime;
    float _deltaTime = 0.0f;
    float _smoothDeltaTime = 0.0f;
    int _frameCount = 0;
    double _time = 0.0;
};

}  // namespace engine
