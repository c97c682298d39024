#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/shell/settings/Settings.h"
#include "game/ui/bindings/LoadingSceneContextHolder.h"
#include "game/ui/bindings/ScreenBindings.h"
#include "platform/binding/BindingComponents.h"
#include "platform/engine/Engine.h"
#include "platform/engine/UserInterface.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/TextLabel.h"
#include "tests/game/SceneInstallerStandIns.h"
#include "tests/game/shell/services/ServiceFakes.h"

namespace crowd {
namespace {

// The loading scene of the game's assets, its screen bound to a view model.
class LoadingScreenViewTest : public ::testing::Test {
protected:
    LoadingScreenViewTest() {
        binding::RegisterBindingComponents(engine.componentTypes());
        RegisterScreenBindings(engine.componentTypes());
        test_support::RegisterSceneInstallerStandIns(engine.componentTypes());
        random.ints = {0};
        context = std::make_shared<LoadingSceneContext>(quotes, random);
        screen = engine.scenes().LoadScene("LoadScene").Find("LoadingScreen");
        screen->GetComponent<LoadingSceneContextHolder>()->Construct(context);
    }

    static engine::EngineSettings Settings() {
        engine::EngineSettings settings;
        settings.assetsFolder = std::filesystem::path(CROWD_SOURCE_DIR) / "assets";
        return settings;
    }

    engine::Engine engine{Settings()};
    test_support::ScriptedRandomService random;
    Quotes quotes{{"Stay together."}};
    std::shared_ptr<LoadingSceneContext> context;
    engine::SceneObject* screen = nullptr;
};

TEST_F(LoadingScreenViewTest, TheScreenShowsTheQuoteAndHandsOverItsCanvasGroup) {
    EXPECT_EQ(screen->Find("Quote")->GetComponent<engine::TextLabel>()->text(), "Stay together.");
    EXPECT_EQ(context->CanvasGroup(), screen->GetComponent<engine::CanvasGroup>());
}

TEST_F(LoadingScreenViewTest, TheBarFillsWithTheProgressAndTheCanvasFollowsItsFlag) {
    const engine::RectTransform& fill =
        *screen->Find("ProgressBar/ProgressFill")->GetComponent<engine::RectTransform>();
    context->LoadProgress(0.25f);
    EXPECT_FLOAT_EQ(fill.width(), 200.0f);
    context->LoadProgress(3.0f);
    EXPECT_FLOAT_EQ(fill.width(), 800.0f);

    context->IsCanvasEnabled(false);
    EXPECT_FALSE(screen->activeSelf());
    context->IsCanvasEnabled(true);
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_EQ(context->CanvasGroup(), screen->GetComponent<engine::CanvasGroup>());
}

}  // namespace
}  // namespace crowd
