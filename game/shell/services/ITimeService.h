#pragma once

namespace crowd {

// The engine's clock as the game reads it.
class ITimeService {
public:
    virtual ~ITimeService() = default;

    // Seconds the current frame takes.
    virtual float DeltaTime() const = 0;
    // Seconds of one physics step.
    virtual float FixedDeltaTime() const = 0;
    // The frame time smoothed over the last frames.
    virtual float SmoothedDeltaTime() const = 0;
    // Frames since the game started.
    virtual int Tick() const = 0;
    // Seconds since the game started.
    virtual float Time() const = 0;
};

}  // namespace crowd
