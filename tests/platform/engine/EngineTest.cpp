/*
 * Plays whole frames of a real engine and checks what a caller can observe: the order of hooks,
 * what an exception does to a frame, when a change to the hooks takes effect, how long a debug
 * line lives and when Run returns. The hooks append to the fixture's log, so the order of its
 * strings is the order of the calls. The last test needs no engine: it sets an environment
 * variable and expects the clock rate read from it to be a number or an exception.
 */
#include <stdlib.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "platform/engine/DebugDraw.h"
#include "platform/engine/Engine.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace engine {
namespace {

using test_support::ConsoleCapture;
using test_support::Recorder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class EngineTest : public ::testing::Test {
protected:
    std::vector<std::string> log;  // outlives the engine, whose teardown still reports
    Engine engine{test_support::TestSettings()};
};

TEST_F(EngineTest, RunsThePhasesInTheirOrder) {
    // Registered out of order on purpose: the phase decides, then the order of registration.
    engine.AddHook(FramePhase::Present, [&] { log.emplace_back("present"); });
    engine.AddHook(FramePhase::Navigation, [&] { log.emplace_back("navigation"); });
    engine.AddHook(FramePhase::Update, [&] { log.emplace_back("input controller"); });
    engine.AddHook(FramePhase::Tweens, [&] { log.emplace_back("tweens"); });
    engine.AddHook(FramePhase::Update, [&] { log.emplace_back("system runner"); });
    engine.AddHook(FramePhase::Scheduler, [&] { log.emplace_back("scheduler"); });
    engine.AddHook(FramePhase::Contacts, [&] { log.emplace_back("contacts"); });
    engine.AddHook(FramePhase::Input, [&] { log.push_back("input devices"); });
    Scene& scene = engine.scenes().CreateScene("Test");
    scene.CreateObject("view").AddComponent<Recorder>(log, "view");
    // Creating the object can already log calls such as Awake and OnEnable; clearing leaves just
    // what RunFrame causes.
    log.clear();

    engine.RunFrame();
    // Start comes before the first hook phase, while the component's Update waits until after the
    // Navigation hooks. The two Update hooks keep their order of registration.
    EXPECT_THAT(log, ElementsAre("view.Start", "input devices", "input controller", "system runner",
                                 "contacts", "scheduler", "tweens", "navigation", "view.Update", "present"));
}

TEST_F(EngineTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    ConsoleCapture console;
    engine.AddHook(
        FramePhase::Update, [] { throw std::runtime_error("pass failed"); }, "the pass");
    // Registered behind the throwing hook in the same phase, so its entry shows that the rest of
    // the phase still ran.
    engine.AddHook(FramePhase::Update, [&] { log.push_back("next hook"); });
    // An int carries no message and this hook was given no name, so the logged line ends after the
    // phase.
    engine.AddHook(FramePhase::Present, [] { throw 1; });
    engine.RunFrame();
    engine.RunFrame();
    EXPECT_THAT(log, ElementsAre("next hook", "next hook"));
    // Two throwing hooks over two frames make four errors. ASSERT stops here on a mismatch,
    // because the next lines index the vector.
    ASSERT_EQ(console.errors.size(), 4u);
    EXPECT_EQ(console.errors[0], "Exception in the Update frame hook of the pass: pass failed");
    EXPECT_EQ(console.errors[1], "Exception in the Present frame hook");
    EXPECT_EQ(engine.clock().frameCount(), 2);
}

TEST_F(EngineTest, HooksMayRemoveThemselvesAndAddOthers) {
    HookId once = 0;
    // The id is known only once AddHook returns, so the lambda holds the variable by reference and
    // reads it when it runs.
    once = engine.AddHook(FramePhase::Scheduler, [&] {
        log.push_back("once");
        engine.RemoveHook(once);
        engine.AddHook(FramePhase::Scheduler, [&] { log.push_back("added"); });
    });
    engine.RunFrame();
    engine.RunFrame();
    // A hook added while its phase runs waits for the next frame, otherwise "added" would appear
    // twice. The second frame has no "once", as that hook is gone by then.
    EXPECT_THAT(log, ElementsAre("once", "added"));
}

TEST_F(EngineTest, ADebugLineLastsOneFrame) {
    engine.AddHook(FramePhase::Update, [&] {
        // The count is already 1 while the hooks of the first frame run.
        if (engine.clock().frameCount() == 1)
            DebugDraw::DrawLine(Vector3(0.0f), kForward, Color{1, 0, 0, 1});
    });
    engine.RunFrame();
    // The line must still be there between the frames; the next frame drops it.
    ASSERT_EQ(DebugDraw::lines().size(), 1u);
    EXPECT_EQ(DebugDraw::lines()[0].end, kForward);
    engine.RunFrame();
    EXPECT_TRUE(DebugDraw::lines().empty());
}

TEST_F(EngineTest, RunStopsWhenAskedToQuit) {
    engine.AddHook(FramePhase::Update, [&] {
        if (engine.clock().frameCount() == 3)
            engine.Quit();
    });
    engine.Run(100);
    EXPECT_EQ(engine.clock().frameCount(), 3);
    // The earlier Quit does not carry over: this call plays its two frames in full, 3 + 2 = 5.
    engine.Run(2);
    EXPECT_EQ(engine.clock().frameCount(), 5);
}

// Sets the wall clock rate variable for one test, and unsets it afterwards.
struct RateVariable {
    // The last argument makes setenv replace a value that is already there.
    explicit RateVariable(const char* value) { ::setenv(kWallClockRateVariable, value, 1); }
    RateVariable(const RateVariable&) = delete;
    RateVariable& operator=(const RateVariable&) = delete;
    ~RateVariable() { ::unsetenv(kWallClockRateVariable); }
};

TEST(WallClockRateTest, IsOneUnlessTheVariableSetsANumberAboveZero) {
    // Holds only if the test process starts without the variable, or with a rate of one.
    EXPECT_EQ(WallClockRateFromEnvironment(), 1.0);
    const struct {
        const char* value;
        std::optional<double> rate;  // none: refused
    } cases[] = {
        {"8", 8.0},           {"0.5", 0.5},          {"0", std::nullopt},
        {"-2", std::nullopt}, {"", std::nullopt},    {"fast", std::nullopt},
        {"8x", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
    };
    for (const auto& c : cases) {
        // Lives for one pass of the loop, so no case sees the value of the one before.
        const RateVariable variable(c.value);
        if (c.rate) {
            EXPECT_EQ(WallClockRateFromEnvironment(), *c.rate) << c.value;
        } else {
            EXPECT_THAT([] { WallClockRateFromEnvironment(); },
                        ::testing::ThrowsMessage<std::invalid_argument>(HasSubstr("CROWD_CLOCK_RATE")))
                << c.value;
        }
    }
}

}  // namespace
}  // namespace engine
