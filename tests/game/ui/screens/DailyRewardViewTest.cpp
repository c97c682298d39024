/*
 * Loads the DailyReward scene from the game's assets, binds a view model to it through its holder
 * and checks what a player would meet: active objects, the printed text and the effect of button
 * clicks. Time passes through Run, which steps the engine, the routines and the tweens together,
 * because the check, the bindings and the closing animation depend on different ones of these. The
 * fixture prepares the store and the clock but leaves the binding to the tests, so the unbound
 * window can be tested too.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/profile/LocalStorage.h"
#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/profile/ProtectedPrefsStorage.h"
#include "game/shell/services/FileService.h"
#include "game/shell/signals/Signals.h"
#include "game/ui/bindings/DailyRewardContextHolder.h"
#include "game/ui/bindings/ScreenBindings.h"
#include "platform/binding/BindingComponents.h"
#include "platform/engine/Engine.h"
#include "platform/engine/UserInterface.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScreenTextView.h"
#include "platform/routines/Scheduler.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/TweenComponents.h"
#include "platform/tween/TweenRunner.h"
#include "tests/game/shell/profile/DataDirectory.h"

namespace crowd {
namespace {

// The daily reward window of the game's assets, bound to a view model whose player claimed the
// second day 30 hours ago, as the text view of the screens reports it.
class DailyRewardViewTest : public ::testing::Test {
protected:
    DailyRewardViewTest() {
        // The component types are registered before the scene is loaded, since loading has to
        // create components of these types.
        binding::RegisterBindingComponents(engine.componentTypes());
        tween::RegisterTweenComponents(engine.componentTypes());
        RegisterScreenBindings(engine.componentTypes());
        LocalStorage::StorageImpl(
            std::make_unique<ProtectedPrefsStorage>(data.path() / "Preferences.json", "test key"));
        bus.Declare<QuestItemSignal>();
        // The name, the clock and the stored claim are set before a test makes its view model,
        // whose check reads them. Index 1 claimed 30 hours ago is a streak that goes on, so day 3
        // is on offer.
        profile.OnPlayerCreated(PlayerCreatedSignal{"Ann"});
        const auto now = std::chrono::sys_days{std::chrono::year{2026} / std::chrono::June / 15};
        engine.clock().wallTime(now);
        LocalStorage::SetInt("lastDailyIndex", 1);
        LocalStorage::SetLong("lastDailyRewardClaimTime",
                              engine::FrameClock::LocalTicks(now - std::chrono::hours{30}));

        holder = engine.scenes()
                     .LoadScene("DailyReward")
                     .Find("DailyReward")
                     ->GetComponent<DailyRewardContextHolder>();
        window = holder->sceneObject().Find("DailyRewardScreen");
    }
    ~DailyRewardViewTest() override {
        // The tween runner and the storage are shared by the whole process. A tween left running
        // could reach objects of this engine after it has been destroyed.
        tween::TweenRunner::shared().KillAll();
        LocalStorage::StorageImpl(nullptr);
    }

    static engine::EngineSettings Settings() {
        engine::EngineSettings settings;
        settings.assetsFolder = std::filesystem::path(CROWD_SOURCE_DIR) / "assets";
        return settings;
    }

    // Frames of the engine, with the routines and tweens it would step.
    void Run(float seconds) {
        // Runs whole frames until the time is covered, so it may overshoot by up to a frame. The
        // engine goes first, and the scheduler and the tweens are then stepped by the delta its
        // clock shows after that frame.
        for (float run = 0.0f; run < seconds; run += engine.clock().fixedStep()) {
            engine.RunFrame();
            scheduler.Step(engine.clock().deltaTime());
            tween::TweenRunner::shared().Step(engine.clock().deltaTime());
        }
    }

    // The last line of the text view, without its time.
    std::string Shown() const {
        if (lines.empty())
            return "";
        const std::string& line = lines.back();
        // Keeps what follows the first closing bracket and space, so a line ending in "] no
        // screen" comes back as "no screen".
        return line.substr(line.find("] ") + 2);
    }

    test_support::DataDirectory data;
    PlayerStateController profile{std::make_shared<SaveLoadController>(std::make_shared<FileService>())};
    signals::SignalBus bus;
    routines::Scheduler scheduler;
    engine::Engine engine{Settings()};
    std::vector<std::string> lines;
    // The callback appends to the list above, which is therefore declared first and outlives the
    // view.
    engine::ScreenTextView view{engine, [this](std::string_view line) { lines.emplace_back(line); }};
    // Both pointers refer to objects owned by the loaded scene and must not be deleted here.
    DailyRewardContextHolder* holder = nullptr;
    engine::SceneObject* window = nullptr;
};

TEST_F(DailyRewardViewTest, AWindowWithoutAViewModelShowsNothing) {
    Run(1.0f);
    EXPECT_FALSE(window->activeSelf());
    // An unbound window may have printed nothing at all or the notice that no screen is shown;
    // both are accepted.
    EXPECT_TRUE(lines.empty() || Shown() == "no screen");
}

TEST_F(DailyRewardViewTest, TheWindowOpensWithTheStreakAndClosesAfterTheClaim) {
    const auto context =
        std::make_shared<DailyRewardContext>(profile, bus, scheduler, engine.clock(), engine.resources());
    // Binding does not show the window by itself. The first short run ends before the check is
    // due, so the window is still off; the second run takes it past the check.
    holder->Construct(context);
    Run(0.1f);
    EXPECT_FALSE(window->activeSelf());
    Run(DailyRewardContext::kNameCheckSeconds);
    ASSERT_TRUE(window->activeSelf());
    // Stored index 1 gives days 1 and 2 the claimed mark and day 3 the mark for today; the later
    // days have none.
    EXPECT_EQ(Shown(),
              "DailyRewardScreen: Daily reward | Day 1 | x10 | Claimed | Day 2 | x20 | Claimed | "
              "Day 3 | x30 | Today | Day 4 | x40 | Day 5 | x50 | Day 6 | x75 | Day 7 | x150 | Claim | Close");
    EXPECT_EQ(window->Find("Window/Day7/Icon")->GetComponent<engine::Image>()->sprite().name,
              "RewardCoinChest");

    // The click has to travel through the button's binding to the view model and on to the store,
    // where the index moves from 1 to 2.
    window->Find("Window/ClaimButton")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(LocalStorage::GetInt("lastDailyIndex", 99), 2);
    Run(0.1f);
    EXPECT_TRUE(window->Find("Window/Day3/ClaimedNow")->activeSelf());

    Run(DailyRewardContext::kCloseAfterClaimSeconds + 0.5f);  // the closing animation ends too
    EXPECT_FALSE(context->IsEnabled());
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(Shown(), "no screen");
}

TEST_F(DailyRewardViewTest, TheCloseButtonShutsTheWindowWithoutAClaim) {
    const auto context =
        std::make_shared<DailyRewardContext>(profile, bus, scheduler, engine.clock(), engine.resources());
    holder->Construct(context);
    Run(0.1f + DailyRewardContext::kNameCheckSeconds);
    ASSERT_TRUE(window->activeSelf());
    window->Find("Window/CloseButton")->GetComponent<engine::Button>()->Click();
    // The close button has no delay like the one after a claim, so this time only has to cover the
    // closing animation.
    Run(0.5f);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(LocalStorage::GetInt("lastDailyIndex", 99), 1) << "nothing claimed";
}

}  // namespace
}  // namespace crowd
