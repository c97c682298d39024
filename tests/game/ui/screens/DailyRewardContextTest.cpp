/*
 * Exercises the daily reward view model on a stepped scheduler and a settable wall clock, with no
 * view bound. A new window schedules a check that waits for the player's name, reads the last
 * claimed index and time from LocalStorage, reports the streak in a QuestItemSignal and then opens
 * or stays shut. A claim writes the store back, reports again and closes the window after a delay.
 * A stored claim must be in place before the step that runs the check, since that is when it is
 * read.
 */
#include "game/ui/screens/DailyRewardContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/shell/profile/LocalStorage.h"
#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/profile/ProtectedPrefsStorage.h"
#include "game/shell/services/FileService.h"
#include "game/shell/signals/Signals.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/Resources.h"
#include "platform/routines/Scheduler.h"
#include "platform/signals/SignalBus.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/game/shell/profile/DataDirectory.h"

namespace crowd {

using engine::FrameClock;

// The window over the game's seven days, a store of its own and a wall clock the test sets. Not in
// an unnamed namespace: the window lets it reach the video path, which nothing else calls yet.
class DailyRewardContextTest : public ::testing::Test {
protected:
    static constexpr int kNoIndex = -100;  // StoreClaim: leave the index as it is

    // The claim event and the storage are static and outlive the fixture. The destructor therefore
    // has to undo both: a subscription left behind would call into a destroyed object at the next
    // test's claim.
    DailyRewardContextTest() {
        LocalStorage::StorageImpl(
            std::make_unique<ProtectedPrefsStorage>(data.path() / "Preferences.json", "test key"));
        bus.Declare<QuestItemSignal>();
        bus.Subscribe(this, &DailyRewardContextTest::OnQuestItem);
        DailyRewardContext::OnDailyRewardClaimed.Subscribe(this, &DailyRewardContextTest::OnClaimed);
        clock.wallTime(kNow);
    }
    ~DailyRewardContextTest() override {
        DailyRewardContext::OnDailyRewardClaimed.Unsubscribe(this, &DailyRewardContextTest::OnClaimed);
        LocalStorage::StorageImpl(nullptr);
    }

    void OnQuestItem(const QuestItemSignal& signal) {
        // Checked inside the handler, so the item id is verified for whichever test fires the
        // signal, and the tests compare nothing but the counts.
        EXPECT_EQ(signal.ItemId, "Retention");
        retention.push_back(signal.ItemCount);
    }
    void OnClaimed(const std::string& id, int amount) { claims.push_back(id + " " + std::to_string(amount)); }

    // A claim of the day at `index` made `hoursAgo` before now (negative: in the future).
    static void StoreClaim(int index, int hoursAgo) {
        // Local ticks are also the form in which the window stores the time of a claim.
        LocalStorage::SetLong("lastDailyRewardClaimTime",
                              FrameClock::LocalTicks(kNow - std::chrono::hours{hoursAgo}));
        if (index != kNoIndex)
            LocalStorage::SetInt("lastDailyIndex", index);
    }

    void Name() { profile.OnPlayerCreated(PlayerCreatedSignal{"Ann"}); }

    // A window made for a player with a name, after its check has run.
    std::shared_ptr<DailyRewardContext> CheckedWindow() {
        Name();
        auto window = MakeWindow();
        // With the name set before the window is made, one period is enough. If the name comes
        // later, the look that finds it is followed by one more full period before the window
        // opens.
        scheduler.Step(DailyRewardContext::kNameCheckSeconds);
        return window;
    }
    std::shared_ptr<DailyRewardContext> MakeWindow() {
        return std::make_shared<DailyRewardContext>(profile, bus, scheduler, clock, resources);
    }

    // The cells for which `flag` holds, by index.
    static std::vector<int> CellsWhere(const DailyRewardContext& window,
                                       bool (RewardItemContext::*flag)() const) {
        // The flag is a pointer to a const member function, so one loop serves IsCurrent,
        // IsClaimed and WasClaimed. An empty result means that no cell matches.
        std::vector<int> cells;
        int index = 0;
        for (const auto& cell : window.RewardItems()) {
            if (((*cell).*flag)())
                cells.push_back(index);
            ++index;
        }
        return cells;
    }

    // Each TEST_F body is a class derived from the fixture, and access granted to the fixture does
    // not pass to derived classes, so the tests go through these two.
    static void NoVideo(DailyRewardContext& window) { window.NoVideo(); }
    static void OnDoubleClaimed(DailyRewardContext& window) { window.OnDoubleClaimed(); }

    // A fixed moment, so that the ages in hours used below do not depend on the machine's clock.
    static inline const FrameClock::WallTime kNow =
        std::chrono::sys_days{std::chrono::year{2026} / std::chrono::June / 15} + std::chrono::hours{12};

    // Declared first, so the directory is there before the constructor body puts a store in it and
    // is removed after the destructor has let the store go.
    test_support::DataDirectory data;
    PlayerStateController profile{std::make_shared<SaveLoadController>(std::make_shared<FileService>())};
    signals::SignalBus bus;
    routines::Scheduler scheduler;
    FrameClock clock;
    engine::ComponentTypes types;
    // These are the game's own assets, so the amounts, icons and the number of days expected below
    // follow that data and have to change with it.
    engine::Resources resources{std::filesystem::path(CROWD_SOURCE_DIR) / "assets", types};
    std::vector<int> retention;
    std::vector<std::string> claims;
};

namespace {

TEST_F(DailyRewardContextTest, TheCellsShowTheDaysOfTheResource) {
    const auto window = MakeWindow();
    ASSERT_EQ(window->RewardItems().Count(), 7u);
    const RewardItemContext& first = window->RewardItems()[0];
    const RewardItemContext& last = window->RewardItems()[6];
    EXPECT_EQ(first.Count(), "x10");
    EXPECT_EQ(first.DayKey(), "Day1");
    EXPECT_EQ(first.Icon().name, "RewardCoins");
    EXPECT_EQ(first.Id, "Coins");
    EXPECT_EQ(last.Count(), "x150");
    EXPECT_EQ(last.DayKey(), "Day7");
    EXPECT_EQ(last.Icon().name, "RewardCoinChest");
    // Construction alone opens nothing; that is left to the scheduled check or to ShowWindow.
    EXPECT_FALSE(window->IsEnabled());
    EXPECT_FALSE(window->IsOpened());
}

TEST_F(DailyRewardContextTest, OnTheFirstRunTheCheckWaitsForTheNameAndOpensOnTheFirstDay) {
    const auto window = MakeWindow();
    // Five looks without a name neither report nor open anything, and the check does not give up:
    // the name given afterwards is still found.
    for (int i = 0; i < 5; ++i)
        scheduler.Step(DailyRewardContext::kNameCheckSeconds);
    EXPECT_TRUE(retention.empty());
    EXPECT_FALSE(window->IsEnabled());

    Name();
    scheduler.Step(DailyRewardContext::kNameCheckSeconds);  // this look finds the name
    EXPECT_TRUE(retention.empty());
    scheduler.Step(DailyRewardContext::kNameCheckSeconds);

    // No claimed day is index -1, and the reported streak is the index plus one: -1 + 1 = 0.
    EXPECT_EQ(retention, std::vector<int>{0});
    EXPECT_TRUE(window->IsEnabled());
    EXPECT_TRUE(window->IsOpened());
    EXPECT_EQ(CellsWhere(*window, &RewardItemContext::IsCurrent), std::vector<int>{0});
    EXPECT_TRUE(CellsWhere(*window, &RewardItemContext::IsClaimed).empty());
    EXPECT_TRUE(LocalStorage::HasKey("lastDailyIndex"));  // the time of the year 1 restarts the cycle
    // The default of 99 lies outside the indices -1 to 6 that seven days can give, so a missing
    // key cannot pass for a stored result.
    EXPECT_EQ(LocalStorage::GetInt("lastDailyIndex", 99), -1);
}

TEST_F(DailyRewardContextTest, AClaimIsStoredReportedAndClosesTheWindowOnce) {
    const auto window = CheckedWindow();
    window->ClaimCmd();

    EXPECT_EQ(LocalStorage::GetInt("lastDailyIndex", 99), 0);
    EXPECT_EQ(LocalStorage::GetLong("lastDailyRewardClaimTime", 0), FrameClock::LocalTicks(kNow));
    // The 0 came from the check when the window opened; the claim of index 0 adds 0 + 1 = 1.
    EXPECT_EQ(retention, (std::vector<int>{0, 1}));
    EXPECT_EQ(claims, std::vector<std::string>{"Coins 10"});
    EXPECT_EQ(CellsWhere(*window, &RewardItemContext::WasClaimed), std::vector<int>{0});

    window->ClaimCmd();  // the day is claimed
    EXPECT_EQ(retention.size(), 2u);
    EXPECT_EQ(claims.size(), 1u);

    // The window is still open 1.0 second after the claim and shut at 1.5, so the delay lies
    // between the two. Shutting does not yet switch it off, which waits for the end of the
    // animation.
    scheduler.Step(1.0f);
    EXPECT_TRUE(window->IsOpened());
    scheduler.Step(0.5f);
    EXPECT_FALSE(window->IsOpened());
    EXPECT_TRUE(window->IsEnabled());  // until the closing animation ends
    window->OnAnimOver();
    EXPECT_FALSE(window->IsEnabled());
}

struct DailyCase {
    const char* name;
    int storedIndex;  // the last claimed day
    int hoursAgo;     // of the last claim
    bool opens;
    // Cells shown as claimed before the window opened, by index; empty when it stays shut or the
    // cycle restarts.
    std::vector<int> claimed;
    // Compared only when the window opens.
    int current;
    // The index left by the check, before the claim at the end of the pass; -1 means that the
    // cycle restarted.
    int storedIndexAfter;
};

TEST_F(DailyRewardContextTest, TheStreakGoesOnWithinTwoDaysOfTheLastClaim) {
    // Take 30 hours after day 2: index 1 is stored, cells 0 and 1 show as claimed, cell 2 is
    // current and the index stays 1 until the claim. At 50 hours the streak is lost, so the index
    // becomes -1 and cell 0 is current. Index 6 is the last of seven, so even a timely return
    // starts again at 0. Negative hours put the claim in the future: 30 hours ahead still opens
    // the window, 10 hours ahead does not.
    const std::vector<DailyCase> cases = {
        {"10 hours after a claim", 0, 10, false, {}, 0, 0},
        {"30 hours after day 2", 1, 30, true, {0, 1}, 2, 1},
        {"50 hours after day 2", 1, 50, true, {}, 0, -1},
        {"a day after the last day", 6, 30, true, {}, 0, -1},
        {"a clock set back a day", 1, -30, true, {0, 1}, 2, 1},
        {"a clock set back by hours", 1, -10, false, {}, 0, 1},
    };
    for (const DailyCase& day : cases) {
        SCOPED_TRACE(day.name);
        StoreClaim(day.storedIndex, day.hoursAgo);
        // One fixture serves all the passes. StoreClaim overwrites both stored keys, but the
        // reports pile up and would spoil the comparison with a single value.
        retention.clear();
        const auto window = CheckedWindow();

        EXPECT_EQ(retention, std::vector<int>{day.storedIndex + 1});  // the streak before any reset
        EXPECT_EQ(window->IsEnabled(), day.opens);
        EXPECT_EQ(window->IsOpened(), day.opens);
        EXPECT_EQ(CellsWhere(*window, &RewardItemContext::IsClaimed), day.claimed);
        EXPECT_EQ(CellsWhere(*window, &RewardItemContext::IsCurrent),
                  day.opens ? std::vector<int>{day.current} : std::vector<int>{});
        EXPECT_EQ(LocalStorage::GetInt("lastDailyIndex", 99), day.storedIndexAfter);

        window->ClaimCmd();
        // Claiming in a window that stayed shut has to change nothing, so the index is then still
        // the one the check left and no second report is made.
        EXPECT_EQ(LocalStorage::GetInt("lastDailyIndex", 99), day.opens ? day.current : day.storedIndexAfter);
        EXPECT_EQ(retention.size(), day.opens ? 2u : 1u);
    }
}

TEST_F(DailyRewardContextTest, AStoreChangedOutsideTheGameRestartsTheCycleWithAnErrorLine) {
    test_support::ConsoleCapture console;
    StoreClaim(-7, 30);
    auto window = CheckedWindow();
    // The index is corrected before the streak is reported: -1 + 1 = 0, where the raw value would
    // have given -7 + 1 = -6.
    EXPECT_EQ(retention, std::vector<int>{0});
    EXPECT_EQ(CellsWhere(*window, &RewardItemContext::IsCurrent), std::vector<int>{0});
    ASSERT_FALSE(console.lines.empty());
    EXPECT_EQ(console.lines[0].text,
              "[DailyRewardContext]: The stored day index -7 is below -1; read as no day claimed");
    EXPECT_EQ(console.lines.size(), 1u);  // reported once, and stored back as no day claimed
    EXPECT_EQ(LocalStorage::GetInt("lastDailyIndex", 0), -1);

    console.lines.clear();
    retention.clear();
    // A valid index beside an unusable time: the index alone does not carry the streak on, so the
    // first day is current again, not the third.
    LocalStorage::SetInt("lastDailyIndex", 1);
    LocalStorage::SetLong("lastDailyRewardClaimTime", -5);
    window = CheckedWindow();
    EXPECT_EQ(CellsWhere(*window, &RewardItemContext::IsCurrent), std::vector<int>{0});
    EXPECT_EQ(console.texts(),
              std::vector<std::string>{
                  "[DailyRewardContext]: The stored claim time -5 is no date; read as never claimed"});
}

TEST_F(DailyRewardContextTest, TheViewOpensAndClosesTheWindowWithoutAllowingAClaim) {
    // Ten hours after a claim the check leaves the window shut, so it is ShowWindow that opens it
    // here, with no day to claim.
    StoreClaim(0, 10);
    const auto window = CheckedWindow();
    window->ShowWindow();
    EXPECT_TRUE(window->IsEnabled());
    EXPECT_TRUE(window->IsOpened());
    window->OnAnimOver();  // the opening animation: the window stays on
    EXPECT_TRUE(window->IsEnabled());
    window->ClaimCmd();
    EXPECT_TRUE(claims.empty());

    // Closing takes two calls: CloseWindow begins it and the following OnAnimOver switches the
    // window off. The same OnAnimOver after opening left it on, so what it does depends on whether
    // the window is opened.
    window->CloseWindow();
    EXPECT_TRUE(window->IsEnabled());
    window->OnAnimOver();
    EXPECT_FALSE(window->IsEnabled());
}

TEST_F(DailyRewardContextTest, TheErrorNoticeHidesTwoAndAHalfSecondsAfterTheLatestCall) {
    const auto window = MakeWindow();
    NoVideo(*window);
    EXPECT_TRUE(window->ShowError());
    // The calls come at 0 and 1.5 seconds. At 3.0 the first deadline of 2.5 has passed without
    // hiding the notice, and at 4.0, which is 1.5 + 2.5, it goes.
    scheduler.Step(1.5f);
    NoVideo(*window);
    scheduler.Step(1.5f);  // past the first deadline
    EXPECT_TRUE(window->ShowError());
    scheduler.Step(1.0f);
    EXPECT_FALSE(window->ShowError());
}

TEST_F(DailyRewardContextTest, ADoubledClaimShowsAndPassesTwiceTheAmount) {
    StoreClaim(1, 30);
    const auto window = CheckedWindow();
    OnDoubleClaimed(*window);
    // Stored index 1 makes index 2 the current day, so its 30 becomes 2 * 30 = 60, both in the
    // cell and in the reported claim.
    EXPECT_EQ(window->RewardItems()[2].Count(), "x60");
    EXPECT_EQ(claims, std::vector<std::string>{"Coins 60"});
    EXPECT_EQ(LocalStorage::GetInt("lastDailyIndex", 99), 2);
}

TEST_F(DailyRewardContextTest, TheDoubleCommandClaimsNothing) {
    StoreClaim(1, 30);
    Name();
    const auto window = MakeWindow();
    scheduler.Step(DailyRewardContext::kNameCheckSeconds);
    window->DoubleCmd();
    EXPECT_TRUE(claims.empty());
    // The double command has not used up the day either: the plain claim still pays its 30.
    window->ClaimCmd();
    EXPECT_EQ(claims, std::vector<std::string>{"Coins 30"});
}

TEST_F(DailyRewardContextTest, AWindowGoneBeforeItsCheckChecksNothing) {
    // The pending check must not keep the window alive. The name is set and two periods pass, so a
    // window that survived would have reported a streak.
    MakeWindow().reset();
    Name();
    scheduler.Step(DailyRewardContext::kNameCheckSeconds);
    scheduler.Step(DailyRewardContext::kNameCheckSeconds);
    EXPECT_TRUE(retention.empty());
}

TEST_F(DailyRewardContextTest, TheDelayAfterAClaimKeepsTheWindowUntilItCloses) {
    auto window = CheckedWindow();
    window->ClaimCmd();
    // Unlike the check, the delay after a claim does own the window. Once the test's pointer is
    // gone that delay holds the last reference, and it lets go when it has run.
    const std::weak_ptr<DailyRewardContext> watched = window;
    window.reset();
    ASSERT_FALSE(watched.expired());
    scheduler.Step(DailyRewardContext::kCloseAfterClaimSeconds);
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace crowd
