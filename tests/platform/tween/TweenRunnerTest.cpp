/*
 * Steps a tween runner by hand and checks the value it moves, the completion callback and whether
 * a handle still plays. The fixture's tests use a runner of their own, so no engine frame moves
 * their tweens. The last test instead installs the shared runner in an engine and lets whole
 * frames drive it.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/ValueTweens.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace tween {
namespace {

class TweenRunnerTest : public ::testing::Test {
protected:
    // Starts from whatever `value` is and names no ease, so the default applies. The callbacks
    // capture the fixture, which owns the runner as well.
    TweenHandle Fade(float to, float duration) {
        return runner.To([this] { return value; }, [this](float v) { value = v; }, to, duration,
                         [this] { ++completions; });
    }

    TweenRunner runner;
    float value = 0.0f;
    int completions = 0;
};

TEST_F(TweenRunnerTest, MovesAValueWithTheDefaultEaseAndCompletesOnce) {
    const TweenHandle handle = Fade(1.0f, 1.0f);
    runner.Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);  // out-quad: three quarters of the way at half the time
    EXPECT_TRUE(runner.IsPlaying(handle));

    // 0.5 + 0.6 runs past the duration of 1; the value must stop at the target.
    runner.Step(0.6f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(runner.IsPlaying(handle));
    runner.Step(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenRunnerTest, CompletingJumpsToTheEndWithTheCallback) {
    const TweenHandle handle = Fade(0.5f, 1.0f);
    runner.Step(0.1f);
    runner.Complete(handle);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(completions, 1);
    runner.Complete(handle);  // an ended tween has nothing left to complete
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenRunnerTest, KillingStopsWhereItIsWithoutTheCallback) {
    const TweenHandle handle = Fade(1.0f, 1.0f);
    runner.Step(0.5f);
    runner.Kill(handle);
    runner.Step(1.0f);
    EXPECT_FLOAT_EQ(value, 0.75f);
    EXPECT_EQ(completions, 0);

    const TweenHandle later = Fade(0.0f, 1.0f);  // may reuse the slot: the old handle names nothing
    // If a handle were matched by its slot alone, this second Kill would stop `later`.
    runner.Kill(handle);
    EXPECT_TRUE(runner.IsPlaying(later));
}

TEST_F(TweenRunnerTest, ASequenceBeginsWithAPauseAndReadsItsStartWhenTheTweenBegins) {
    value = 1.0f;
    Sequence fadeOut;
    fadeOut.AppendInterval(1.0f)
        .Append({[this] { return value; }, [this](float v) { value = v; }, 0.0f, 1.0f, Ease::Linear})
        .OnComplete([this] { ++completions; });
    runner.Play(std::move(fadeOut));

    runner.Step(0.5f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    value = 0.8f;  // changed during the pause: the fade starts from here
    // Crosses the end of the pause: 0.5 + 0.75 is 0.25 past it, and that rest counts for the fade,
    // giving 0.8 * (1 - 0.25) = 0.6.
    runner.Step(0.75f);
    EXPECT_FLOAT_EQ(value, 0.6f);  // 0.25 s into the fade
    runner.Step(0.75f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenRunnerTest, FadesACanvasGroupAfterAPause) {
    engine::Engine engine{engine::test_support::TestSettings()};
    auto& group =
        engine.scenes().CreateScene("Screens").CreateObject("Loading").AddComponent<engine::CanvasGroup>();
    runner.Play(Sequence().AppendInterval(1.0f).Append(Alpha(group, 0.0f, 1.0f, Ease::Linear)));
    runner.Step(1.5f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.5f);
}

TEST_F(TweenRunnerTest, ATweenStartedDuringAStepFirstMovesInTheNext) {
    // The callback adds a tween while the runner is inside Step. The 0.1 s left over from the
    // first is not passed on, so `value` stays 0 until the next step.
    runner.To([] { return 0.0f; }, [](float) {}, 1.0f, 0.1f, [this] { Fade(1.0f, 1.0f); });
    runner.Step(0.2f);  // the first ends and starts the second
    EXPECT_FLOAT_EQ(value, 0.0f);
    runner.Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST(TweenRunnerInstallTest, TheSharedRunnerMovesInTheEnginesTweenPhase) {
    engine::Engine engine{engine::test_support::TestSettings()};
    TweenRunner::Install(engine);
    float value = 0.0f;
    // Lasts two fixed steps, so one frame is half the time and gives 0.75. The second frame ends
    // it, before the captured local goes out of scope while the shared runner lives on.
    const TweenHandle handle = TweenRunner::shared().To([&] { return value; }, [&](float v) { value = v; },
                                                        1.0f, engine.clock().fixedStep() * 2);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(value, 0.75f);
    engine.RunFrame();
    EXPECT_FALSE(TweenRunner::shared().IsPlaying(handle));
}

}  // namespace
}  // namespace tween
