#include <gtest/gtest.h>

#include "platform/engine/FrameClock.h"

namespace engine {
namespace {

TEST(FrameClockTest, FixedStepIgnoresTheWallClock) {
    FrameClock clock;
    EXPECT_EQ(clock.frameCount(), 0);
    EXPECT_EQ(clock.time(), 0.0f);
    for (int i = 0; i < 60; ++i)
        clock.Advance(0.5);
    EXPECT_EQ(clock.frameCount(), 60);
    EXPECT_FLOAT_EQ(clock.deltaTime(), 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(clock.smoothDeltaTime(), 1.0f / 60.0f);
    EXPECT_NEAR(clock.time(), 1.0f, 1e-5f);
}

TEST(FrameClockTest, RealTimeTakesTheWallClockWithinBounds) {
    FrameClock clock({.fixedStep = 0.02f, .realTime = true, .maximumStep = 0.25f});
    clock.Advance(0.1);
    EXPECT_FLOAT_EQ(clock.deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(clock.smoothDeltaTime(), 0.1f);  // the first frame starts the average
    clock.Advance(5.0);                              // a stall is not replayed as one long frame
    EXPECT_FLOAT_EQ(clock.deltaTime(), 0.25f);
    EXPECT_GT(clock.smoothDeltaTime(), 0.1f);
    EXPECT_LT(clock.smoothDeltaTime(), 0.25f);
    clock.Advance(-1.0);
    EXPECT_EQ(clock.deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(clock.time(), 0.35f);
    EXPECT_FLOAT_EQ(clock.fixedStep(), 0.02f);
}

}  // namespace
}  // namespace engine
