/*
 * Tests the results screen as a listener on the signal bus: a time-out opens it, the end of a
 * match ranks the crowds into eight fixed rows and reports the player's best score and place, and
 * a continue action either goes on or opens the rating dialog first. ResultsWorld supplies the
 * bus, the scheduler and the profile, and records in `fired` what the screen sends, which is how
 * the tests check order. The rows, the count of rankings and pending delays carry over from one
 * match to the next, so several tests play more than one.
 */
#include "game/ui/screens/GameOverContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ui/bindings/GameOverContextHolder.h"
#include "platform/engine/Engine.h"
#include "tests/game/ui/screens/ResultsTestSupport.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace crowd {
namespace {

using test_support::ResultsWorld;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The colour of a row that has not been filled yet. A ranked bot's row turns white, and the
// player's takes its colour from the general settings.
const engine::Color kNoColor{0.0f, 0.0f, 0.0f, 0.0f};

class GameOverContextTest : public ::testing::Test {
protected:
    // Handing the screen to its holder ties its listening to the holder's life; the last test
    // relies on this.
    GameOverContextTest() { holder.Construct(screen); }

    // Counts from zero, so the third place is Row(2).
    const LeaderboardContext& Row(int index) const { return screen->LeaderboardStats()[index]; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& row : screen->LeaderboardStats())
            names.push_back(row->PlayerName());
        return names;
    }
    // `count` matches that end on time with the player at `place` among four crowds.
    void FinishOnTime(int count, int place) {
        for (int match = 0; match < count; ++match) {
            std::vector<PlayerData> rows{ResultsWorld::Bot("A", 30), ResultsWorld::Bot("B", 20),
                                         ResultsWorld::Bot("C", 10)};
            // The player's score equals that of the bot it is put in front of: place 1 gives 40 -
            // 10 = 30, the same as A, and place 3 gives 10, the same as C. Equal scores keep the
            // signal's order, so the place comes out as asked. Place 4 gives 0 and goes last.
            rows.insert(rows.begin() + (place - 1), ResultsWorld::Player(40 - 10 * place));
            // The time-out has to be fired too: it is what opens the screen, and the ranking alone
            // would leave it closed.
            world.bus.Fire(TimeOutSignal{});
            world.Finish(rows);
        }
        // Drops the reports made by this setup, so a test sees just what follows it.
        world.fired.clear();
    }

    ResultsWorld world;
    engine::Engine engine{engine::test_support::TestSettings()};
    // This object and the holder below are references into the engine's scene, which owns them, so
    // the engine is declared before them.
    engine::SceneObject& screenObject = engine.scenes().CreateScene("Game").CreateObject("Results");
    GameOverContextHolder& holder = screenObject.AddComponent<GameOverContextHolder>();
    std::shared_ptr<GameOverContext> screen = world.MakeResults();
};

TEST_F(GameOverContextTest, StartsClosedWithEightEmptyRows) {
    EXPECT_FALSE(screen->IsActive());
    EXPECT_TRUE(screen->IsHidden());
    EXPECT_FALSE(screen->IsLeaderboardOpened());
    EXPECT_FALSE(screen->RateDialog().IsOpened());
    EXPECT_FALSE(screen->ErrorVisible());
    EXPECT_EQ(screen->RegularXp(), "");
    ASSERT_EQ(screen->LeaderboardStats().Count(), 8u);
    for (const auto& row : screen->LeaderboardStats()) {
        // A row without a crowd is blank, not hidden.
        EXPECT_FALSE(row->IsHidden());
        EXPECT_EQ(row->KillCount(), "");
        EXPECT_EQ(row->Color(), kNoColor);
    }
}

TEST_F(GameOverContextTest, RanksLivingCrowdsAboveKilledOnesAndReportsThePlayersPlace) {
    world.bus.Fire(TimeOutSignal{});
    EXPECT_TRUE(screen->IsActive());
    EXPECT_FALSE(screen->IsHidden());
    EXPECT_TRUE(screen->IsLeaderboardOpened());

    world.Finish({ResultsWorld::Bot("A", 12), ResultsWorld::Player(12), ResultsWorld::Bot("B", 30),
                  ResultsWorld::Bot("C", 0, true), ResultsWorld::Bot("D", 0)});
    // B leads with 30. A and the player tie at 12 and keep the signal's order. D and C both have
    // 0, but D is alive and goes above C, which was killed. Three rows have no crowd and stay
    // blank.
    EXPECT_THAT(Names(), ElementsAre("B", "A", "Hero", "D", "C", "", "", ""));
    EXPECT_EQ(Row(2).KillCount(), "x12");
    EXPECT_EQ(Row(2).Color(), world.general.PlayerNameColor);
    EXPECT_TRUE(Row(2).IsAlive());
    EXPECT_EQ(Row(0).Color(), kWhite);
    EXPECT_FALSE(Row(4).IsAlive());
    EXPECT_EQ(Row(4).KillCount(), "x0");
    EXPECT_EQ(Row(0).Number(), "");  // the number belongs to the view
    // The best score is sent before the place. Third place earns 5 experience, and the doubled
    // figure is 2 * 5 = 10.
    EXPECT_THAT(world.fired, ElementsAre("max 12", "place 3"));
    EXPECT_EQ(screen->RegularXp(), "5");
    EXPECT_EQ(screen->DoubledXp(), "10");
}

// The signal's order decides between equal keys: a living crowd with s ties with a killed one with s + 1.
struct TieCase {
    const char* name;
    std::vector<PlayerData> rows;
    std::vector<std::string> ranked;
};

class RankingTieTest : public GameOverContextTest, public ::testing::WithParamInterface<TieCase> {};

TEST_P(RankingTieTest, EqualKeysKeepTheSignalsOrder) {
    std::vector<PlayerData> rows = GetParam().rows;
    // A killed player with 0 has the lowest key there is and comes last in the signal, so it ranks
    // below the crowds of the case and does not disturb their order.
    rows.push_back(ResultsWorld::Player(0, true));
    world.Finish(rows);
    std::vector<std::string> names = Names();
    // Cuts off the player's row and the blank ones, leaving the crowds under comparison.
    names.resize(GetParam().ranked.size());
    EXPECT_EQ(names, GetParam().ranked);
}

// K, killed with 6, and L, living with 5, have equal keys, so whichever comes first in the signal
// leads. HighestScore uses the largest 32-bit int: adding one for a living crowd does not fit in
// that type, and a key that wrapped round to a negative number would put A below B.
INSTANTIATE_TEST_SUITE_P(
    Ties, RankingTieTest,
    ::testing::Values(
        TieCase{"KilledFirst", {ResultsWorld::Bot("K", 6, true), ResultsWorld::Bot("L", 5)}, {"K", "L"}},
        TieCase{"LivingFirst", {ResultsWorld::Bot("L", 5), ResultsWorld::Bot("K", 6, true)}, {"L", "K"}},
        TieCase{"BothLiving", {ResultsWorld::Bot("A", 5), ResultsWorld::Bot("B", 5)}, {"A", "B"}},
        TieCase{"HighestScore",
                {ResultsWorld::Bot("A", 2147483647), ResultsWorld::Bot("B", 2147483647, true)},
                {"A", "B"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(GameOverContextTest, ThePlayersPlaceIsReportedBeforeTheRowsBelowAreFilled) {
    // Reads the row below the player's while the best score is being sent. It is still blank then
    // and holds B once Finish has returned, so a listener to this signal sees a ranking that is
    // only partly filled in.
    struct Watcher {
        const GameOverContext::Rows& rows;
        std::vector<std::string> belowWhenReported;
        void OnMaxScore(const MaxScoreSignal&) { belowWhenReported.push_back(rows[2].PlayerName()); }
    } watcher{screen->LeaderboardStats(), {}};
    world.bus.Subscribe(&watcher, &Watcher::OnMaxScore);
    world.Finish({ResultsWorld::Bot("A", 9), ResultsWorld::Player(8), ResultsWorld::Bot("B", 1)});
    // The watcher is a local of this test, so it must leave the bus before it goes out of scope.
    world.bus.Unsubscribe(&watcher, &Watcher::OnMaxScore);
    EXPECT_THAT(watcher.belowWhenReported, ElementsAre(""));
    EXPECT_EQ(Row(2).PlayerName(), "B");
}

TEST_F(GameOverContextTest, RowsBeyondTheCrowdsKeepThePreviousRanking) {
    world.Finish({ResultsWorld::Bot("A", 7), ResultsWorld::Bot("B", 6), ResultsWorld::Bot("C", 5),
                  ResultsWorld::Bot("D", 4), ResultsWorld::Bot("E", 3), ResultsWorld::Bot("F", 2),
                  ResultsWorld::Bot("G", 1), ResultsWorld::Player(0)});
    world.Finish({ResultsWorld::Bot("V", 5), ResultsWorld::Bot("W", 4), ResultsWorld::Player(3),
                  ResultsWorld::Bot("Y", 2), ResultsWorld::Bot("Z", 1)});
    // The second match has five crowds and writes rows 0 to 4. F, G and the player's old eighth
    // place remain from the first, which is why the player's name appears twice.
    EXPECT_THAT(Names(), ElementsAre("V", "W", "Hero", "Y", "Z", "F", "G", "Hero"));
}

TEST_F(GameOverContextTest, CrowdsPastTheEighthPlaceAreRankedWithoutARow) {
    std::vector<PlayerData> rows{ResultsWorld::Player(0)};
    // The bots score from 10 down to 2, so the player with 0 is tenth of ten. The ninth bot and
    // the player get no row, yet the player's place is still counted and reported.
    for (int bot = 0; bot < 9; ++bot)
        rows.push_back(ResultsWorld::Bot("Bot" + std::to_string(bot), 10 - bot));
    world.Finish(rows);
    EXPECT_THAT(Names(), ElementsAre("Bot0", "Bot1", "Bot2", "Bot3", "Bot4", "Bot5", "Bot6", "Bot7"));
    EXPECT_THAT(world.fired, ElementsAre("max 0", "place 10"));
    EXPECT_EQ(screen->RegularXp(), "1");  // the tenth place earns the eighth's experience
}

// Whether continuing from the results asks for a rating first.
struct RateCase {
    const char* name;
    // Matches ranked before continuing; the player takes the same place in each.
    int rankings;
    int place;
    bool rated;
    bool asks;
};

class RateRuleTest : public GameOverContextTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateRuleTest, ContinuingAsksForARatingOnlyWhenTheRuleHolds) {
    const RateCase& rateCase = GetParam();
    if (rateCase.rated)
        world.profile.OnGameRated({});
    FinishOnTime(rateCase.rankings, rateCase.place);
    world.bus.Fire(ContinueFromTimeoutAction{});
    if (rateCase.asks) {
        // The dialog takes the place of the leaderboard, and nothing that continues the game is
        // sent until it is answered.
        EXPECT_THAT(world.fired, ElementsAre("rate dialog"));
        EXPECT_TRUE(screen->RateDialog().IsOpened());
        EXPECT_FALSE(screen->IsLeaderboardOpened());
    } else {
        EXPECT_THAT(world.fired, ElementsAre("continue", "match finished"));
        EXPECT_FALSE(screen->RateDialog().IsOpened());
        EXPECT_TRUE(screen->IsLeaderboardOpened());
    }
}

// The first two cases ask: a fourth ranking with the player third or first, in a game not yet
// rated. The other three each break one condition: a ranking too few, a place too low, or a rating
// already given.
INSTANTIATE_TEST_SUITE_P(Rule, RateRuleTest,
                         ::testing::Values(RateCase{"FourthRankingThird", 4, 3, false, true},
                                           RateCase{"FourthRankingFirst", 4, 1, false, true},
                                           RateCase{"ThirdRanking", 3, 1, false, false},
                                           RateCase{"FourthRankingFourth", 4, 4, false, false},
                                           RateCase{"AlreadyRated", 4, 1, true, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(GameOverContextTest, TheDialogAnswersContinueAndTheNextPromptNeedsFourMoreRankings) {
    FinishOnTime(4, 2);
    world.bus.Fire(ContinueFromTimeoutAction{});
    world.bus.Fire(RateLaterAction{});
    EXPECT_FALSE(screen->RateDialog().IsOpened());
    // An answer to the dialog sends the continue signal without the match-finished one that goes
    // with it when no dialog was shown.
    EXPECT_THAT(world.fired, ElementsAre("rate dialog", "continue"));

    // The prompt has started the count again. Three more rankings are one short, so continuing
    // goes straight on; the single match after them makes four and asks again.
    FinishOnTime(3, 1);
    world.bus.Fire(ContinueFromTimeoutAction{});
    EXPECT_THAT(world.fired, ElementsAre("continue", "match finished"));
    FinishOnTime(1, 1);
    world.bus.Fire(ContinueFromTimeoutAction{});
    world.bus.Fire(RateNowAction{});
    EXPECT_THAT(world.fired, ElementsAre("rate dialog", "rated", "continue"));
}

TEST_F(GameOverContextTest, ADeathRanksAndReportsButLeavesTheScreenClosed) {
    // No time-out is fired, so the screen stays closed, but the rows, the reports and the
    // experience are still worked out: second place earns 10.
    world.Finish({ResultsWorld::Bot("A", 9), ResultsWorld::Player(0, true)});
    EXPECT_THAT(world.fired, ElementsAre("max 0", "place 2"));
    EXPECT_FALSE(screen->IsActive());
    EXPECT_TRUE(screen->IsHidden());
    EXPECT_EQ(screen->RegularXp(), "10");
}

TEST_F(GameOverContextTest, ADoubledRewardReportsThePlaceAgainAndContinues) {
    FinishOnTime(1, 3);
    // The action only asks for the doubling. The place is reported again, and the game goes on,
    // when the signal that the experience was doubled arrives.
    world.bus.Fire(DoubleContinueAction{});
    EXPECT_THAT(world.fired, ElementsAre("double xp"));
    world.bus.Fire(XpDoubledSignal{});
    EXPECT_THAT(world.fired, ElementsAre("double xp", "place 3", "continue"));
}

TEST_F(GameOverContextTest, TheDoublingErrorShowsUntilTwoSecondsAfterTheLatestFailure) {
    world.bus.Fire(FailedToDoubleXpSignal{});
    EXPECT_TRUE(screen->ErrorVisible());
    // The failures come at 0 and 1.0 seconds. At 2.5 the first deadline of 2.0 has passed and the
    // error still shows; it goes at 3.0, which is 1.0 + 2.0.
    world.scheduler.Step(1.0f);
    world.bus.Fire(FailedToDoubleXpSignal{});
    world.scheduler.Step(1.5f);
    EXPECT_TRUE(screen->ErrorVisible());  // the first failure's two seconds have passed
    world.scheduler.Step(0.5f);
    EXPECT_FALSE(screen->ErrorVisible());
    EXPECT_THAT(world.fired, IsEmpty());  // the screen stays
}

TEST_F(GameOverContextTest, AResetHidesAtOnceAndSwitchesOffHalfASecondLaterKeepingTheRows) {
    FinishOnTime(1, 1);
    world.bus.Fire(ResetGameSignal{});
    // Hidden and active are separate states: the screen hides at once but stays active for half a
    // second, so it is still on after 0.4 and off after 0.4 + 0.1.
    EXPECT_TRUE(screen->IsHidden());
    EXPECT_FALSE(screen->IsLeaderboardOpened());
    world.scheduler.Step(0.4f);
    EXPECT_TRUE(screen->IsActive());
    world.scheduler.Step(0.1f);
    EXPECT_FALSE(screen->IsActive());
    EXPECT_EQ(Row(0).PlayerName(), "Hero");
}

TEST_F(GameOverContextTest, AfterItsHolderGoesNeitherItNorItsDialogHearsSignalsButItsDelaysRun) {
    FinishOnTime(4, 1);
    // Starts two delays before the screen is let go: the switch-off after 0.5 seconds and the end
    // of the error after 2.
    world.bus.Fire(ResetGameSignal{});
    world.bus.Fire(FailedToDoubleXpSignal{});
    std::weak_ptr<GameOverContext> watched = screen;
    screen.reset();
    screenObject.Destroy();
    engine.RunFrame();

    // Four first places came before, so a screen that still heard the continue action would open
    // the rating dialog, and a dialog that still listened would react to the answer. Either would
    // leave an entry in `fired`.
    for (int round = 0; round < 2; ++round) {
        world.bus.Fire(TimeOutSignal{});
        world.Finish({ResultsWorld::Player(5)});
        world.bus.Fire(ContinueFromTimeoutAction{});
        world.bus.Fire(RateNowAction{});
        world.bus.Fire(XpDoubledSignal{});
    }
    EXPECT_THAT(world.fired, IsEmpty());
    ASSERT_FALSE(watched.expired());  // the delays keep it alive
    // The pointer from lock() lasts for this statement alone, so the test does not prolong the
    // screen's life itself.
    EXPECT_TRUE(watched.lock()->IsActive());
    world.scheduler.Step(0.5f);
    EXPECT_FALSE(watched.lock()->IsActive());
    // This brings the time to 0.5 + 1.5 = 2.0 seconds, when the error's delay ends and gives up
    // the last reference.
    world.scheduler.Step(1.5f);
    EXPECT_TRUE(watched.expired());  // both steps ran, and then it went
}

}  // namespace
}  // namespace crowd
