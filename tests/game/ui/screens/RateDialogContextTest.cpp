/*
 * Checks how the rate dialog turns the player's answer into signals and a visit to the store page.
 * The fixture opens the dialog on a bus of its own and records in `fired` the signals that come
 * back. A test then fires an answer on the bus and looks at the dialog, that record and the list
 * of opened addresses.
 */
#include "game/ui/screens/RateDialogContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/services/RateService.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/signals/Signals.h"
#include "platform/engine/Application.h"
#include "platform/signals/SignalBus.h"

namespace crowd {
namespace {

using ::testing::ElementsAre;

class RateDialogContextTest : public ::testing::Test {
protected:
    RateDialogContextTest() {
        bus.Declare<RateNowAction>();
        bus.Declare<RateLaterAction>();
        bus.Declare<GameRatedSignal>();
        bus.Declare<ContinueAction>();
        bus.Subscribe(this, &RateDialogContextTest::OnRated);
        bus.Subscribe(this, &RateDialogContextTest::OnContinue);
        dialog.Activate();
        dialog.IsOpened(true);
    }

    void OnRated(const GameRatedSignal&) { fired.push_back("rated"); }
    void OnContinue(const ContinueAction&) {
        // The text depends on the dialog's state at the moment the signal arrives, so a plain
        // "continue" in a test proves that the dialog had closed before it let the game go on.
        fired.push_back(dialog.IsOpened() ? "continue, open" : "continue");
    }

    signals::SignalBus bus;
    OtherSettings settings = [] {
        OtherSettings store;
        store.BundleId = "com.example.crowd";
        return store;
    }();
    RateService rateService{settings};
    RateDialogContext dialog{bus, rateService};
    std::vector<std::string> fired;
};

TEST_F(RateDialogContextTest, RatingNowOpensTheStorePageReportsTheRatingThenContinues) {
    // The list of opened addresses is static and may hold entries from earlier tests, so the tests
    // compare its growth and not its size.
    const std::size_t before = engine::Application::openedUrls().size();
    bus.Fire(RateNowAction{});
    EXPECT_FALSE(dialog.IsOpened());
    EXPECT_THAT(fired, ElementsAre("rated", "continue"));
    ASSERT_EQ(engine::Application::openedUrls().size(), before + 1);
    EXPECT_EQ(engine::Application::openedUrls().back(), "market://details?id=com.example.crowd");
}

TEST_F(RateDialogContextTest, RatingLaterClosesAndContinuesWithoutTheStore) {
    const std::size_t before = engine::Application::openedUrls().size();
    bus.Fire(RateLaterAction{});
    EXPECT_FALSE(dialog.IsOpened());
    EXPECT_THAT(fired, ElementsAre("continue"));
    EXPECT_EQ(engine::Application::openedUrls().size(), before);
}

TEST_F(RateDialogContextTest, AfterDeactivateTheAnswersAreNotHeard) {
    // Deactivating does not close the dialog, so it is still open after both answers.
    dialog.Deactivate();
    bus.Fire(RateNowAction{});
    bus.Fire(RateLaterAction{});
    EXPECT_TRUE(dialog.IsOpened());
    EXPECT_TRUE(fired.empty());
}

}  // namespace
}  // namespace crowd
