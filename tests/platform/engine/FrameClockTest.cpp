/*
 * Feeds a frame clock chosen wall-clock intervals in seconds and checks its count, step and total
 * time, with a fixed step and in real time. The other tests turn a wall time into local ticks
 * under a time zone set for the whole process, and check that a wall time once set replaces the
 * system's.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/engine/FrameClock.h"

namespace engine {
namespace {

TEST(FrameClockTest, FixedStepIgnoresTheWallClock) {
    FrameClock clock;
    EXPECT_EQ(clock.frameCount(), 0);
    EXPECT_EQ(clock.time(), 0.0f);
    // Sixty steps of 1/60 s make one second; counting the 0.5 s passed in would make thirty.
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
    // 0.1 + 0.25 + 0: the stall counts at the cap and the negative interval as nothing.
    EXPECT_FLOAT_EQ(clock.time(), 0.35f);
    EXPECT_FLOAT_EQ(clock.fixedStep(), 0.02f);
}

// Runs the test in a time zone given as a POSIX rule, which needs no time-zone database.
class TimeZone {
public:
    explicit TimeZone(const char* rule) {
        // Copied into a string, because setenv may invalidate the pointer. An unset TZ leaves the
        // optional empty, which the destructor tells apart from a TZ set to an empty string.
        if (const char* previous = std::getenv("TZ"))
            _previous = previous;
        Use(rule);
    }
    ~TimeZone() {
        if (_previous)
            Use(_previous->c_str());
        else
            unsetenv("TZ");
        tzset();
    }

private:
    static void Use(const char* rule) {
        setenv("TZ", rule, 1);
        // A change to TZ is sure to reach the C library's conversions only after tzset.
        tzset();
    }
    std::optional<std::string> _previous;
};

TEST(FrameClockTest, LocalTicksCountTheLocalWallClockFromTheYearOne) {
    using namespace std::chrono;
    const FrameClock::WallTime noonUtc = sys_days{year{2026} / June / 15} + hours{12} + microseconds{1234};
    // A tick is 100 ns, so the 1234 microseconds show up as the trailing 12'340.
    constexpr std::int64_t kNoonTicks = 639'171'216'000'012'340;
    {
        TimeZone utc("UTC0");
        EXPECT_EQ(FrameClock::LocalTicks(noonUtc), kNoonTicks);
        EXPECT_EQ(FrameClock::LocalTicks(sys_days{year{1970} / January / 1}), 621'355'968'000'000'000);
    }
    {
        // POSIX offsets count westwards: CET-1 is one hour ahead of UTC and CEST one more. 15 June
        // lies between the last Sundays of March and October, when the rule switches.
        TimeZone berlin("CET-1CEST,M3.5.0,M10.5.0/3");  // summer time: two hours ahead of UTC
        EXPECT_EQ(FrameClock::LocalTicks(noonUtc), kNoonTicks + 2 * 3600 * FrameClock::kTicksPerSecond);
    }
}

TEST(FrameClockTest, TheWallClockFollowsTheSystemUntilItIsSet) {
    FrameClock clock;
    const auto before = std::chrono::system_clock::now();
    EXPECT_GE(clock.wallTime(), before);
    // Thirty hours back, so a reading of the system clock cannot pass for the value that was set.
    const FrameClock::WallTime set = before - std::chrono::hours{30};
    clock.wallTime(set);
    EXPECT_EQ(clock.wallTime(), set);
    EXPECT_EQ(clock.localTicks(), FrameClock::LocalTicks(set));
}

}  // namespace
}  // namespace engine
