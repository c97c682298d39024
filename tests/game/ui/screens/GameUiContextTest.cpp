/*
 * Plays the in-match display's view model through signals and entity events, and checks the texts
 * and flags it shows. Signals start, reset and hide the display, while leader counts, the timer
 * and the game-over flag reach it when the event systems are executed. Timed effects advance when
 * a test steps the scheduler. The fixture also subscribes to the bus itself, so what the view
 * model fires can be compared in order. The last two tests cover lifetime: what still reaches a
 * view model after its holder is gone, and what it cleans up when it goes.
 */
#include "game/ui/screens/GameUiContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ecs/GameEventSystems.h"
#include "game/shell/settings/Settings.h"
#include "game/ui/bindings/GameUiContexttHolder.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/routines/Scheduler.h"
#include "platform/signals/SignalBus.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace crowd {
namespace {

// What a row shows, in the order number, name, count.
struct RowText {
    std::string Number;
    std::string PlayerName;
    std::string KillCount;
    bool operator==(const RowText&) const = default;
};

// GoogleTest finds this through the argument's namespace, so a failed comparison prints the row's
// texts instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const RowText& row) {
    return out << row.Number << " " << row.PlayerName << " " << row.KillCount;
}

// The display of a 90 s match in its holder, as the game scene's container hands it over, fed by
// the Game context's event systems and the signal bus.
class GameUiContextTest : public ::testing::Test {
protected:
    GameUiContextTest() {
        bus.Declare<StartGameAction>();
        bus.Declare<ResetGameSignal>();
        bus.Declare<PlayerKilledSignal>();
        bus.Declare<QuestItemSignal>();
        bus.Declare<GameOverSignal>();
        bus.Subscribe(this, &GameUiContextTest::OnQuestItem);
        bus.Subscribe(this, &GameUiContextTest::OnGameOver);
        container.Bind<routines::Scheduler>().FromInstance(*scheduler);  // not owned, as in the game
        screen = Made();
        holder.Construct(screen);
    }

    // Builds a view model and injects the container's scheduler into it. Even without a holder it
    // hears the event systems, which the clock test relies on when it makes one for each match
    // length.
    std::shared_ptr<GameUiContext> Made(float matchSeconds = 90.0f) {
        auto made =
            std::make_shared<GameUiContext>(bus, contexts, GeneralSettings{matchSeconds, 4, 1.0f, {}});
        container.Inject(*made);
        return made;
    }

    // The order matters: the reset writes the opening texts but leaves the display off, and the
    // start then switches it on.
    void StartMatch() {
        bus.Fire(ResetGameSignal{});
        bus.Fire(StartGameAction{});
    }

    // Creates a crowd that has no followers counter yet, so it appears in no row until Count gives
    // it one. The contexts own the entity behind the returned reference.
    GameEntity& Leader(int id, const std::string& name, bool isPlayer = false) {
        GameEntity* leader = contexts.game().CreateEntity();
        leader->AddLeaderId(id);
        leader->AddName(name);
        leader->isPlayer(isPlayer);
        return *leader;
    }

    // Sets the leader's count and runs the event systems, as a pass of the system list does.
    void Count(GameEntity& leader, int followers) {
        leader.ReplaceFollowersCounter(followers);
        events.Execute();
    }

    // The timer entity is created on the first call and reused afterwards, so one entity carries
    // the game timer throughout a test.
    void TimeLeft(float seconds) {
        if (timer == nullptr)
            timer = contexts.game().CreateEntity();
        timer->ReplaceGameTimer(seconds);
        events.Execute();
    }

    // The index counts from zero while the shown number counts from one: Row(0) reads "#1".
    RowText Row(std::size_t index) const {
        const LeaderboardContext& row = screen->LeaderboardStats()[index];
        return {row.Number(), row.PlayerName(), row.KillCount()};
    }

    // The second field says whether the victim is the player, and here it is false. The last field
    // says whether the player did the killing, which decides if the view model counts it.
    void Kill(const std::string& victim, bool byPlayer = true) {
        bus.Fire(PlayerKilledSignal{victim, false, byPlayer ? "Me" : "Bot", byPlayer});
    }

    // Writes into the same list as OnGameOver, so a test can check the order of the two kinds of
    // signal and not just their presence.
    void OnQuestItem(const QuestItemSignal& signal) {
        fired.push_back(signal.ItemId + " " + std::to_string(signal.ItemCount));
    }
    void OnGameOver(const GameOverSignal&) { fired.push_back("GameOver"); }

    signals::SignalBus bus;
    std::shared_ptr<routines::Scheduler> scheduler = std::make_shared<routines::Scheduler>();
    di::Container container;
    Contexts contexts;
    // Built from the contexts, so it has to be declared after them.
    GameEventSystems events{contexts};
    GameEntity* timer = nullptr;
    // Declared after the bus, the scheduler and the contexts, so the scene and its holder are
    // destroyed while those still exist.
    engine::Engine engine{engine::test_support::TestSettings()};
    engine::SceneObject& display = engine.scenes().CreateScene("Game").CreateObject("GameUi");
    GameUiContexttHolder& holder = display.AddComponent<GameUiContexttHolder>();
    std::shared_ptr<GameUiContext> screen;
    std::vector<std::string> fired;
};

// Construction, reset and start are checked one after the other because each changes a different
// part: the reset fills in the texts, and the start makes the display and its rows visible.
TEST_F(GameUiContextTest, StartsHiddenAndAMatchShowsItWithEmptyRowsAndTheFullTime) {
    EXPECT_FALSE(screen->IsActive());
    EXPECT_TRUE(screen->IsHidden());
    EXPECT_FALSE(screen->ShowNotification());
    ASSERT_EQ(screen->LeaderboardStats().Count(), std::size_t{GameUiContext::LeaderboardCount});
    for (const auto& row : screen->LeaderboardStats())
        EXPECT_TRUE(row->IsHidden());

    bus.Fire(ResetGameSignal{});
    EXPECT_FALSE(screen->IsActive());  // a reset leaves the display as it was
    // 90 s is one minute and 30 s, shown with two digits for each part.
    EXPECT_EQ(screen->TimeLeftLabel(), "01:30");
    EXPECT_EQ(screen->KillsCount(), "0");
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Row(i), (RowText{"#" + std::to_string(i + 1), "--------", "x0"}));

    bus.Fire(StartGameAction{});
    EXPECT_TRUE(screen->IsActive());
    EXPECT_FALSE(screen->IsHidden());
    for (const auto& row : screen->LeaderboardStats())
        EXPECT_FALSE(row->IsHidden());
}

TEST_F(GameUiContextTest, TheClockShowsWholeSecondsAndWrapsItsMinutesEachHour) {
    struct Case {
        float matchSeconds;
        float timeLeft;
        const char* shown;
    };
    // The time left is held between zero and the match length, then cut to whole seconds: 59.9
    // gives 00:59, -3 gives 00:00 and 500 in a 90 s match gives 01:30. The long match lets the
    // minutes pass an hour without being cut: 3675 s is 61 minutes 15 s, and 61 wraps to 01.
    const Case cases[] = {
        {90.0f, 90.0f, "01:30"},     {90.0f, 75.0f, "01:15"},     {90.0f, 59.9f, "00:59"},
        {90.0f, 0.4f, "00:00"},      {90.0f, -3.0f, "00:00"},     {90.0f, 500.0f, "01:30"},
        {3675.0f, 3600.0f, "00:00"}, {3675.0f, 3675.0f, "01:15"}, {3675.0f, 3599.0f, "59:59"},
    };
    for (const Case& test : cases) {
        // A fresh view model per case, because the match length that limits the clock is fixed at
        // construction.
        const auto clock = Made(test.matchSeconds);
        TimeLeft(test.timeLeft);
        EXPECT_EQ(clock->TimeLeftLabel(), test.shown)
            << test.matchSeconds << " s match, " << test.timeLeft << " s left";
    }
}

TEST_F(GameUiContextTest, TheRowsRankTheCrowdsAndTiesKeepTheirOrder) {
    StartMatch();
    GameEntity& ann = Leader(1, "Ann");
    GameEntity& bob = Leader(2, "Bob");
    Count(ann, 3);
    Count(bob, 3);  // listed later: behind Ann on a tie
    EXPECT_EQ(Row(0), (RowText{"#1", "Ann", "x3"}));
    EXPECT_EQ(Row(1), (RowText{"#2", "Bob", "x3"}));
    EXPECT_EQ(Row(2), (RowText{"#3", "--------", "x0"}));  // fewer than three listed

    // Bob passes Ann at 5 to 3. When Ann then reaches 5 as well, the tie keeps the order just
    // reached, not the one in which they were first listed.
    Count(bob, 5);
    Count(ann, 5);  // Bob was ahead: he stays ahead
    EXPECT_EQ(Row(0), (RowText{"#1", "Bob", "x5"}));
    EXPECT_EQ(Row(1), (RowText{"#2", "Ann", "x5"}));

    GameEntity& cid = Leader(3, "Cid");
    Count(cid, 9);
    // Dropping from 5 to 1 moves Bob below Ann, so a falling count is ranked again just like a
    // rising one.
    Count(bob, 1);
    EXPECT_EQ(Row(0), (RowText{"#1", "Cid", "x9"}));
    EXPECT_EQ(Row(1), (RowText{"#2", "Ann", "x5"}));
    EXPECT_EQ(Row(2), (RowText{"#3", "Bob", "x1"}));
}

// The fourth row is kept for the player. It shows the number four whatever the real rank is, and
// hides while the player is in the top three.
TEST_F(GameUiContextTest, ThePlayerOutsideTheTopThreeShowsUnderTheFourthNumber) {
    StartMatch();
    GameEntity& me = Leader(7, "Me", true);
    for (int id = 1; id <= 4; ++id)
        Count(Leader(id, "Bot" + std::to_string(id)), 10 * id);
    // The bots hold 10, 20, 30 and 40, so a count of 2 ranks fifth. Bot1, the real fourth, is in
    // no row.
    Count(me, 2);  // fifth
    EXPECT_EQ(Row(0), (RowText{"#1", "Bot4", "x40"}));
    EXPECT_EQ(Row(2), (RowText{"#3", "Bot2", "x20"}));
    EXPECT_FALSE(screen->LeaderboardStats()[3].IsHidden());
    EXPECT_EQ(Row(3), (RowText{"#4", "Me", "x2"}));

    // 25 falls between Bot3's 30 and Bot2's 20, which pushes Bot2 out of the top three.
    Count(me, 25);  // third: the fourth row hides
    EXPECT_EQ(Row(2), (RowText{"#3", "Me", "x25"}));
    EXPECT_TRUE(screen->LeaderboardStats()[3].IsHidden());

    // A count of zero does not take the player off the list; the row still shows the name, with
    // x0.
    Count(me, 0);  // out of the top rows again
    EXPECT_FALSE(screen->LeaderboardStats()[3].IsHidden());
    EXPECT_EQ(Row(3), (RowText{"#4", "Me", "x0"}));
}

TEST_F(GameUiContextTest, APlayerWithoutANameIsListedOnlyOnceACountFindsOne) {
    StartMatch();
    GameEntity& me = Leader(7, "", true);
    for (int id = 1; id <= 3; ++id)
        Count(Leader(id, "Bot" + std::to_string(id)), 10);
    Count(me, 1);
    EXPECT_EQ(Row(3), (RowText{"#4", "--------", "x0"}));  // the reset's texts

    me.ReplaceName("Me");
    EXPECT_EQ(Row(3), (RowText{"#4", "--------", "x0"}));  // not until its count changes
    Count(me, 2);
    EXPECT_EQ(Row(3), (RowText{"#4", "Me", "x2"}));

    // The reset empties the list but not the entities. The three bots still have 10 followers, yet
    // they stay unlisted until their counts change, so the player leads with 4.
    bus.Fire(ResetGameSignal{});  // a new match lists every crowd anew
    EXPECT_EQ(Row(0), (RowText{"#1", "--------", "x0"}));
    Count(me, 4);
    EXPECT_EQ(Row(0), (RowText{"#1", "Me", "x4"}));
}

TEST_F(GameUiContextTest, TheKillNoticeShowsTheLatestVictimForItsFullTime) {
    StartMatch();
    Kill("Bot1");
    scheduler->Step(1.0f);
    Kill("Bot2");
    Kill("Bot3", false);  // another crowd's kill changes nothing
    EXPECT_EQ(screen->KillsCount(), "2");
    EXPECT_EQ(screen->KilledName(), "Bot2");

    // The first kill's notice time runs out within this step. It must not hide the notice, which
    // now belongs to the second kill.
    scheduler->Step(2.2f);  // 3.2 s after the first kill, 2.2 s after the second
    EXPECT_TRUE(screen->ShowNotification());
    scheduler->Step(0.1f);
    EXPECT_FALSE(screen->ShowNotification());
    EXPECT_TRUE(screen->IsActive());

    // The player's own death switches the whole display off and leaves the kill count as it was.
    bus.Fire(PlayerKilledSignal{"Me", true, "Bot1", false});  // the player's death
    EXPECT_FALSE(screen->IsActive());
    EXPECT_EQ(screen->KillsCount(), "2");
}

TEST_F(GameUiContextTest, GameOverReportsTheKillsAsQuestItemsWhenThereAreAny) {
    GameEntity& end = *contexts.game().CreateEntity();
    StartMatch();
    end.isGameOver(true);
    events.Execute();
    EXPECT_FALSE(screen->IsActive());
    // With no kills, no quest item is fired, not even one with a count of zero.
    EXPECT_EQ(fired, (std::vector<std::string>{"GameOver"}));

    fired.clear();
    // Lowered before the second match, so that raising it again is a change the event systems can
    // report.
    end.isGameOver(false);
    StartMatch();
    Kill("Bot1");
    Kill("Bot2");
    end.isGameOver(true);
    events.Execute();
    // Both quest items carry the match's two kills and come before GameOver.
    EXPECT_EQ(fired, (std::vector<std::string>{"KillPlayers 2", "KillPlayersInOneGame 2", "GameOver"}));
}

TEST_F(GameUiContextTest, AfterItsHolderGoesItHearsNothingButItsNoticeStillEnds) {
    StartMatch();
    GameEntity& bot = Leader(1, "Bot1");
    Count(bot, 3);
    Kill("Bot2");
    // A weak pointer watches the view model without keeping it alive. Once the fixture's pointer
    // and the holder are gone, the pending notice is its last owner.
    std::weak_ptr<GameUiContext> watched = screen;
    screen.reset();
    display.Destroy();
    engine.RunFrame();

    ASSERT_FALSE(watched.expired());  // the notice's delay keeps it alive
    // The reference outlives the temporary pointer from lock() because the notice still owns the
    // view model. It must not be used after the scheduler step below.
    const auto& rows = watched.lock()->LeaderboardStats();
    // Each of these would show if it were heard: the reset would give x0, the count x8 and the
    // timer 00:10.
    bus.Fire(ResetGameSignal{});
    Count(bot, 8);
    TimeLeft(10.0f);
    EXPECT_EQ(rows[0].KillCount(), "x3");
    EXPECT_EQ(watched.lock()->TimeLeftLabel(), "01:30");

    scheduler->Step(GameUiContext::kNotificationSeconds);
    EXPECT_TRUE(watched.expired());  // its step ran, and then it went
    Count(bot, 9);                   // and no event reaches it
}

TEST_F(GameUiContextTest, AViewModelThatGoesTakesItsListenerEntityOnlyWhileThatLives) {
    // The fixture's own view model already has its listener entity in this number, so the
    // comparison covers just the one made next.
    const std::size_t before = contexts.game().count();
    Made().reset();  // never given to a holder
    EXPECT_EQ(contexts.game().count(), before);

    auto late = Made();
    contexts.Reset();  // the scene closing: every entity goes and the numbering starts again
    GameContext& game = contexts.game();
    // Numbering has restarted, so one of these can carry the number of the old listener entity. A
    // view model that went by number alone would destroy an entity that is not its own.
    const GameEntity* later[] = {game.CreateEntity(), game.CreateEntity(), game.CreateEntity()};
    late.reset();
    for (const GameEntity* entity : later)
        EXPECT_TRUE(entity->isEnabled());
}

}  // namespace
}  // namespace crowd
