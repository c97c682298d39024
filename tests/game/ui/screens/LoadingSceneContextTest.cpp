/*
 * Checks the loading screen's view model alone, with no scene or bus: the tests call its slots
 * directly and step a tween runner of their own. A scene change fades a canvas group in or out and
 * sets the canvas flag, while progress reports move the bar through a tween. Much of it concerns
 * what happens when a new call arrives while an earlier tween is running, finished or about to
 * lose its view model.
 */
#include "game/ui/screens/LoadingSceneContext.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/shell/settings/Settings.h"
#include "game/shell/signals/Signals.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "tests/game/shell/services/ServiceFakes.h"

namespace crowd {
namespace {

SceneChangeSignal SceneChange(bool state) {
    SceneChangeSignal signal;
    signal.State(state);
    return signal;
}

LoadingSceneProgressSignal Progress(float value) {
    LoadingSceneProgressSignal signal;
    signal.Value(value);
    return signal;
}

class LoadingSceneContextTest : public ::testing::Test {
protected:
    LoadingSceneContextTest() {
        // Set before the view model is built, because the quote is drawn in its constructor. Index
        // 1 gives "Second".
        random.ints = {1};
        context = std::make_unique<LoadingSceneContext>(quotes, random, runner);
        context->CanvasGroup(&group);
    }

    // Steps the tweens in frames of 0.1 s.
    void Run(float seconds) {
        // Stopping at half a frame absorbs the rounding error of repeated subtraction, so 1.2 s
        // takes 12 steps and not a 13th for a tiny remainder.
        for (float left = seconds; left > 0.05f; left -= 0.1f)
            runner.Step(0.1f);
    }

    Quotes quotes{{"First", "Second", "Third"}};
    test_support::ScriptedRandomService random;
    tween::TweenRunner runner;
    engine::CanvasGroup group;
    // Declared last and so destroyed first, while the runner and the canvas group its tweens use
    // still exist.
    std::unique_ptr<LoadingSceneContext> context;
};

TEST_F(LoadingSceneContextTest, StartsShownWithAQuotePickedOnceOverEveryLine) {
    EXPECT_EQ(context->QuoteText(), "Second");
    ASSERT_EQ(random.intRanges.size(), 1u);
    // The draw spans the number of lines, here from 0 to 3, and is made once.
    EXPECT_EQ(random.intRanges[0], std::pair(0, 3));
    EXPECT_TRUE(context->IsCanvasEnabled());
    EXPECT_EQ(context->LoadProgress(), 0.0f);
}

TEST(LoadingSceneContextQuotes, OneLineIsAlwaysShownAndNoLinesShowNothing) {
    tween::TweenRunner runner;
    test_support::ScriptedRandomService random;
    random.ints = {0};
    EXPECT_EQ(LoadingSceneContext(Quotes{{"Only"}}, random, runner).QuoteText(), "Only");
    EXPECT_EQ(LoadingSceneContext(Quotes{}, random, runner).QuoteText(), "");
}

TEST_F(LoadingSceneContextTest, ABeginningChangeShowsTheCanvasAndResetsTheBarAtOnce) {
    // Sets up the state a finished load leaves behind, so that each value has something to be
    // brought back from.
    context->LoadProgress(0.7f);
    context->IsCanvasEnabled(false);
    group.alpha(0.0f);

    context->OnSceneChangedSlot(SceneChange(true));
    EXPECT_TRUE(context->IsCanvasEnabled());
    EXPECT_EQ(context->LoadProgress(), 0.0f);

    Run(1.2f);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
}

// The steps add up to 0.9, 1.5 and 2.1 s: still opaque, partly faded, then transparent. The canvas
// flag stays on during the fade, or the fade would not be seen.
TEST_F(LoadingSceneContextTest, AnEndedChangeKeepsTheScreenOneSecondThenFadesAndSwitchesOff) {
    context->OnSceneChangedSlot(SceneChange(false));
    Run(0.9f);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    Run(0.6f);
    EXPECT_LT(group.alpha(), 1.0f);
    EXPECT_TRUE(context->IsCanvasEnabled());
    Run(0.6f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    EXPECT_FALSE(context->IsCanvasEnabled());
}

TEST_F(LoadingSceneContextTest, AChangeThatBeginsDuringTheFadeOutKeepsTheScreenOn) {
    context->OnSceneChangedSlot(SceneChange(false));
    // 1.5 s is past the one-second hold, so the fade-out is under way when the new change begins.
    // Its switch-off must not run later, and the 3 s that follow leave ample time for it to show.
    Run(1.5f);
    context->OnSceneChangedSlot(SceneChange(true));
    Run(3.0f);
    EXPECT_TRUE(context->IsCanvasEnabled());
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
}

// With no group there is no alpha to change, but the flag still goes off between 1.5 and 2.2 s
// after the change ended.
TEST_F(LoadingSceneContextTest, WithoutACanvasGroupTheFadesKeepTheirTiming) {
    context->CanvasGroup(nullptr);
    context->OnSceneChangedSlot(SceneChange(true));
    context->OnSceneChangedSlot(SceneChange(false));
    Run(1.5f);
    EXPECT_TRUE(context->IsCanvasEnabled());
    Run(0.7f);
    EXPECT_FALSE(context->IsCanvasEnabled());
}

TEST_F(LoadingSceneContextTest, ANewReportFirstBringsTheBarToThePreviousTarget) {
    context->OnSceneLoadProgressChangedSlot(Progress(0.2f));
    Run(0.3f);
    EXPECT_GT(context->LoadProgress(), 0.0f);
    EXPECT_LT(context->LoadProgress(), 0.2f);

    context->OnSceneLoadProgressChangedSlot(Progress(0.5f));
    // The second report cuts the first tween short and puts the bar on its target, 0.2, before
    // moving on from there to 0.5.
    EXPECT_FLOAT_EQ(context->LoadProgress(), 0.2f);
    Run(0.5f);
    EXPECT_GT(context->LoadProgress(), 0.2f);
    EXPECT_LT(context->LoadProgress(), 0.5f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(context->LoadProgress(), 0.5f);
}

TEST_F(LoadingSceneContextTest, AFinishedProgressTweenIsForgottenSoTheNextReportDoesNotJump) {
    context->OnSceneLoadProgressChangedSlot(Progress(1.0f));
    Run(1.2f);
    EXPECT_FLOAT_EQ(context->LoadProgress(), 1.0f);

    // Moves the bar away from the finished tween's target. If that tween were still remembered,
    // the next report would first jump the bar to 1.0.
    context->LoadProgress(0.1f);
    context->OnSceneLoadProgressChangedSlot(Progress(0.6f));
    EXPECT_FLOAT_EQ(context->LoadProgress(), 0.1f);
}

TEST_F(LoadingSceneContextTest, TweensEndWithTheViewModel) {
    context->OnSceneLoadProgressChangedSlot(Progress(0.8f));
    context->OnSceneChangedSlot(SceneChange(false));
    context.reset();
    Run(3.0f);  // a tween left running would write into the destroyed view model
    // The hold and the fade would both have ended within these 3 s, so an alpha of 1 shows that
    // the fade went with the view model.
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
}

}  // namespace
}  // namespace crowd
