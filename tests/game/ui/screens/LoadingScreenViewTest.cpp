/*
 * Checks the loading scene from the game's assets with its bindings in place: the view model's
 * values must reach the labels, the bar and the active flags, and the scene's canvas group must
 * reach the view model. The circle overlay is tested in the same scene, from one signal through
 * both of its callbacks. Tweens there run on the shared runner, which has to be stepped beside the
 * engine's frames and cleared after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/settings/Settings.h"
#include "game/shell/signals/Signals.h"
#include "game/ui/bindings/CircleFadeContextHolder.h"
#include "game/ui/bindings/LoadingSceneContextHolder.h"
#include "game/ui/bindings/ScreenBindings.h"
#include "platform/binding/BindingComponents.h"
#include "platform/engine/Engine.h"
#include "platform/engine/UserInterface.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/TextLabel.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/TweenComponents.h"
#include "platform/tween/TweenRunner.h"
#include "tests/game/SceneInstallerStandIns.h"
#include "tests/game/shell/services/ServiceFakes.h"

namespace crowd {
namespace {

// The loading scene of the game's assets, its screen bound to a view model.
class LoadingScreenViewTest : public ::testing::Test {
protected:
    // Registration comes before the scene is loaded, so the loader knows the types it has to
    // create. The view model is handed over last, once its holder exists.
    LoadingScreenViewTest() {
        binding::RegisterBindingComponents(engine.componentTypes());
        tween::RegisterTweenComponents(engine.componentTypes());
        RegisterScreenBindings(engine.componentTypes());
        test_support::RegisterSceneInstallerStandIns(engine.componentTypes());
        random.ints = {0};
        context = std::make_shared<LoadingSceneContext>(quotes, random);
        screen = engine.scenes().LoadScene("LoadScene").Find("LoadingScreen");
        screen->GetComponent<LoadingSceneContextHolder>()->Construct(context);
    }
    // The shared runner outlives the fixture. This body runs before the members are destroyed, so
    // no tween is left to write into the scene or the view model afterwards.
    ~LoadingScreenViewTest() override { tween::TweenRunner::shared().KillAll(); }

    static engine::EngineSettings Settings() {
        engine::EngineSettings settings;
        settings.assetsFolder = std::filesystem::path(CROWD_SOURCE_DIR) / "assets";
        return settings;
    }

    signals::SignalBus bus;  // outlives the scene, whose view models unsubscribe when it goes
    engine::Engine engine{Settings()};
    test_support::ScriptedRandomService random;
    Quotes quotes{{"Stay together."}};
    std::shared_ptr<LoadingSceneContext> context;
    // Points into the loaded scene, which the engine owns.
    engine::SceneObject* screen = nullptr;
};

TEST_F(LoadingScreenViewTest, TheScreenShowsTheQuoteAndHandsOverItsCanvasGroup) {
    EXPECT_EQ(screen->Find("Quote")->GetComponent<engine::TextLabel>()->text(), "Stay together.");
    // This binding runs from the scene to the view model: binding the holder hands over the group
    // that the view model later fades.
    EXPECT_EQ(context->CanvasGroup(), screen->GetComponent<engine::CanvasGroup>());
}

TEST_F(LoadingScreenViewTest, TheBarFillsWithTheProgressAndTheCanvasFollowsItsFlag) {
    const engine::RectTransform& fill =
        *screen->Find("ProgressBar/ProgressFill")->GetComponent<engine::RectTransform>();
    // A quarter gives 200 of a full width of 800. Progress above 1 is limited, so 3.0 stops at 800
    // instead of growing past the bar.
    context->LoadProgress(0.25f);
    EXPECT_FLOAT_EQ(fill.width(), 200.0f);
    context->LoadProgress(3.0f);
    EXPECT_FLOAT_EQ(fill.width(), 800.0f);

    context->IsCanvasEnabled(false);
    EXPECT_FALSE(screen->activeSelf());
    context->IsCanvasEnabled(true);
    EXPECT_TRUE(screen->activeSelf());
    // Switching the screen off and on again must not lose the group handed over at the start.
    EXPECT_EQ(context->CanvasGroup(), screen->GetComponent<engine::CanvasGroup>());
}

// The transition overlay of the same scene, bound to its view model: its circle grows over the
// screen and shrinks away again, and each end of the animation reaches the view model.
TEST_F(LoadingScreenViewTest, TheCircleFadeCoversRunsTheFirstCallbackRevealsThenRunsTheSecond) {
    bus.Declare<CircleFadeSignal>();
    engine::SceneObject& overlay = *engine.scenes().GetSceneByName("LoadScene")->Find("CircleFade");
    // The test keeps no pointer to this view model, so its lifetime is left to the holder.
    overlay.GetComponent<CircleFadeContextHolder>()->Construct(std::make_shared<CircleFadeContext>(bus));
    const engine::Transform& circle = overlay.Find("Circle")->transform();
    // Each turn runs one engine frame and then moves the shared tweens by that frame's time, which
    // keeps the animation in step with the engine's clock.
    const auto run = [&](float seconds) {
        for (float run = 0.0f; run < seconds; run += engine.clock().fixedStep()) {
            engine.RunFrame();
            tween::TweenRunner::shared().Step(engine.clock().deltaTime());
        }
    };
    run(0.1f);  // the overlay's first, idle rewind is over
    EXPECT_FALSE(overlay.activeSelf());

    std::vector<std::string> trace;
    // The first callback records the circle's scale at the moment it is called, which proves that
    // the screen was fully covered by then and not just by the end of the run.
    bus.Fire(
        CircleFadeSignal{[&] { trace.push_back("covered: scale " + std::to_string(circle.localScale())); },
                         [&] { trace.push_back("completed"); }});
    EXPECT_TRUE(overlay.activeSelf());
    // A quarter of a second in, the circle is more than half grown and neither callback has run.
    run(0.25f);
    EXPECT_TRUE(trace.empty());
    EXPECT_GT(circle.localScale(), 0.5f);

    // At about 0.55 s the circle has reached full size and the first callback has run once; the
    // overlay stays active because it still has to shrink.
    run(0.3f);
    EXPECT_EQ(trace, std::vector<std::string>{"covered: scale 1.000000"});
    EXPECT_TRUE(overlay.activeSelf());
    run(0.25f);
    EXPECT_LT(circle.localScale(), 0.9f);  // shrinking

    // By about 1.1 s the circle is back to nothing. The second callback has run after the first,
    // and the overlay has switched itself off.
    run(0.3f);
    EXPECT_EQ(trace, (std::vector<std::string>{"covered: scale 1.000000", "completed"}));
    EXPECT_EQ(circle.localScale(), 0.0f);
    EXPECT_FALSE(overlay.activeSelf());
}

}  // namespace
}  // namespace crowd
