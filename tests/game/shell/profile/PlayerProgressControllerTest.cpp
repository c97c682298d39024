/*
 * Checks how a finishing place becomes experience points, level-ups and progress text. Start()
 * writes a profile file, loads it through the real PlayerStateController and connects that and the
 * recorder to the bus. Finish() fires the leaderboard position, the progress controller answers
 * with its award signals, and the profile takes them in. The tests then compare the order of the
 * signals with the level and points that the profile ends up with.
 */
#include "game/shell/profile/PlayerProgressController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/services/FileService.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/signals/Signals.h"
#include "platform/signals/SignalBus.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/game/shell/profile/DataDirectory.h"

namespace crowd {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The signals of an award as the profile's level event sees them: the level, then the points.
struct AwardRecorder {
    void OnLevelUp(const LevelUpSignal&) { signals.push_back("level up"); }
    void OnXpChanged(const XpChangedSignal& signal) {
        signals.push_back("xp " + std::to_string(signal.Value));
    }
    std::vector<std::string> signals;
};

class PlayerProgressControllerTest : public ::testing::Test {
protected:
    // Declared here, ahead of the subscriptions in Start() and of the first Fire.
    PlayerProgressControllerTest() {
        bus.Declare<PlayerLeaderboardPositionSignal>();
        bus.Declare<LevelUpSignal>();
        bus.Declare<XpChangedSignal>();
    }

    // A profile at `level` with `xp` points, wired to the award's signals as the container does.
    PlayerProgressController& Start(int level, int xp, std::vector<int> levelSizes) {
        // Must be written before the PlayerStateController is built, because its constructor loads
        // the file. The keys left out take their defaults.
        data.Write("PlayerState.json", R"({"Name":"Ann","Level":)" + std::to_string(level) +
                                           R"(,"CurrentXp":)" + std::to_string(xp) + "}");
        settings.Xp = std::move(levelSizes);
        profile = std::make_unique<PlayerStateController>(
            std::make_shared<SaveLoadController>(std::make_shared<FileService>()));
        // Call Start() once per test: a second call would replace the profile whose address the
        // bus was given here.
        bus.Subscribe(&recorder, &AwardRecorder::OnLevelUp);
        bus.Subscribe(profile.get(), &PlayerStateController::OnLevelUp);
        bus.Subscribe(&recorder, &AwardRecorder::OnXpChanged);
        bus.Subscribe(profile.get(), &PlayerStateController::OnXpChanged);
        progress = std::make_unique<PlayerProgressController>(bus, settings, *profile);
        return *progress;
    }
    void Finish(int place) { bus.Fire(PlayerLeaderboardPositionSignal{place}); }
    const ReadonlyPlayerData& Profile() const { return *profile->PlayerState(); }

    // Declared first and so destroyed last: the data directory is still set while the profile
    // below goes away.
    test_support::DataDirectory data;
    test_support::ConsoleCapture console;
    signals::SignalBus bus;
    XpSettings settings;
    AwardRecorder recorder;
    std::unique_ptr<PlayerStateController> profile;
    std::unique_ptr<PlayerProgressController> progress;
};

// `levelSizes` holds the points that each level needs, with level 1 at index 0; `signals` is in
// firing order.
struct AwardCase {
    const char* name;
    int level;
    int xp;
    std::vector<int> levelSizes;
    int place;
    std::vector<std::string> signals;
    int endLevel;
    int endXp;
};

class AwardTest : public PlayerProgressControllerTest, public ::testing::WithParamInterface<AwardCase> {};

TEST_P(AwardTest, AwardsThePlacesPointsWithOneLevelUpAtMost) {
    const AwardCase& award = GetParam();
    Start(award.level, award.xp, award.levelSizes);
    Finish(award.place);
    EXPECT_EQ(recorder.signals, award.signals);
    EXPECT_EQ(Profile().Level(), award.endLevel);
    EXPECT_EQ(Profile().CurrentXp(), award.endXp);
}

// The first place gives 20 points. From 45 of 50 that makes 65: one level-up, and 15 carried over.
// With sizes of 10, 20 points leave 10, which would fill level 2 as well, but a single award
// raises one level only. At the highest level 40 + 20 stops at its size, 50. Level 7 of a table
// with two levels uses the last size and stays 7.
INSTANTIATE_TEST_SUITE_P(
    Places, AwardTest,
    ::testing::Values(
        AwardCase{"FillsTheLevel", 1, 45, {50, 50}, 1, {"level up", "xp 15"}, 2, 15},
        AwardCase{"OneLevelUpEvenForTwoLevelsOfPoints", 1, 0, {10, 10, 10}, 1, {"level up", "xp 10"}, 2, 10},
        AwardCase{"TheHighestLevelKeepsItsSize", 2, 40, {10, 50}, 1, {"xp 50"}, 2, 50},
        AwardCase{"LastPlaceGivesOnePoint", 1, 3, {50}, 8, {"xp 4"}, 1, 4},
        AwardCase{"APlaceBelowOneCountsAsTheFirst", 1, 0, {50}, 0, {"xp 20"}, 1, 20},
        AwardCase{"APlaceAboveEightCountsAsTheLast", 1, 0, {50}, 9, {"xp 1"}, 1, 1},
        AwardCase{"ALevelBeyondTheTableCountsAsTheHighest", 7, 40, {10, 50}, 1, {"xp 50"}, 7, 50}),
    [](const auto& info) { return std::string(info.param.name); });

// A table of one size makes level 1 the highest. 40 + 20 stops at 50, and the second award still
// sends its signal although the points no longer change.
TEST_F(PlayerProgressControllerTest, AtTheHighestLevelEveryLaterAwardKeepsItsSize) {
    Start(1, 40, {50});
    Finish(1);
    Finish(1);
    EXPECT_THAT(recorder.signals, ElementsAre("xp 50", "xp 50"));
}

TEST_F(PlayerProgressControllerTest, TheDoubledAwardGivesTheSamePointsAgain) {
    Start(1, 0, {50});
    // Place 8 gives one point, and the same position fired twice counts twice.
    Finish(8);
    Finish(8);
    EXPECT_EQ(Profile().CurrentXp(), 2);
}

TEST_F(PlayerProgressControllerTest, ReportsThePointsOfTheCurrentLevel) {
    PlayerProgressController& controller = Start(2, 10, {5, 20});
    // Level 2 uses the second size, 20, so 10 points are half of it.
    EXPECT_EQ(controller.GetPlayerProgressString(), "10/20");
    EXPECT_EQ(controller.GetPlayerProgress(), 0.5f);
    EXPECT_EQ(controller.GetXpForPlace(3), 5);
    EXPECT_TRUE(console.lines.empty());
}

TEST_F(PlayerProgressControllerTest, ALevelOfNoPointsShowsNoProgress) {
    // 0 of 0 points must give 0 and not the NaN of a division by zero.
    EXPECT_EQ(Start(1, 0, {0}).GetPlayerProgress(), 0.0f);
}

TEST_F(PlayerProgressControllerTest, OutOfRangeInputsAreNamedOnErrorLines) {
    PlayerProgressController& controller = Start(4, 0, {5, 20});
    EXPECT_EQ(controller.GetPlayerProgressString(), "0/20");
    EXPECT_EQ(controller.GetXpForPlace(12), 1);
    // Level 4 falls back to the last size, 20, and place 12 to the one point of place 8. Each
    // wrong input gives exactly one line, in the order of the calls above.
    EXPECT_THAT(console.texts(), ElementsAre(HasSubstr("Level 4 is outside the experience table of 2 levels"),
                                             HasSubstr("Place 12 is outside 1 to 8")));
}

TEST_F(PlayerProgressControllerTest, TheProfilesLevelStopsAtTheLargestInt) {
    Start(std::numeric_limits<int>::max(), 0, {50});
    // Called directly, because an award at a level beyond the table sends no level-up. One more
    // than this value would overflow a signed int.
    profile->OnLevelUp({});
    EXPECT_EQ(Profile().Level(), std::numeric_limits<int>::max());
    EXPECT_THAT(test_support::TemporaryFolder::Read(data.path() / "PlayerState.json"),
                HasSubstr("\"Level\":2147483647"));
}

}  // namespace
}  // namespace crowd
