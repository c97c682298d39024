/*
 * Checks that the time service passes on the values of the clock it was given.
 */
#include "game/shell/services/FrameTimeService.h"

#include <gtest/gtest.h>

namespace crowd {
namespace {

TEST(FrameTimeServiceTest, ReadsEachValueFromTheEngineClock) {
    engine::FrameClock clock({.fixedStep = 0.02f, .realTime = true, .maximumStep = 1.0f});
    const FrameTimeService time(clock);
    // The two steps differ so that values cannot be confused: the delta is the last step, 0.25,
    // while the time is the sum, 0.375.
    clock.Advance(0.125);
    clock.Advance(0.25);

    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(time.FixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(time.SmoothedDeltaTime(), clock.smoothDeltaTime());
    EXPECT_EQ(time.Tick(), 2);
    EXPECT_FLOAT_EQ(time.Time(), 0.375f);
}

}  // namespace
}  // namespace crowd
