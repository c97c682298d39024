#pragma once

#include "game/shell/services/ITimeService.h"
#include "platform/engine/FrameClock.h"

namespace crowd {

// Reads the engine's frame clock at every call; keeps nothing of its own.
class FrameTimeService final : public ITimeService {
public:
    explicit FrameTimeService(const engine::FrameClock& clock) : _clock(clock) {}

    float DeltaTime() const override { return _clock.deltaTime(); }
    float FixedDeltaTime() const override { return _clock.fixedStep(); }
    float SmoothedDeltaTime() const override { return _clock.smoothDeltaTime(); }
    int Tick() const override { return _clock.frameCount(); }
    float Time() const override { return _clock.time(); }

private:
    const engine::FrameClock& _clock;
};

}  // namespace crowd
