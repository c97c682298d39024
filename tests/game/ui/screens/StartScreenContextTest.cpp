/*
 * Drives the start screen's view model through bus signals, skin clicks and scheduler steps, and
 * checks its properties, the profile behind it and the signals it sends. The base fixture supplies
 * the bus, the scheduler, the profile and `fired`, the ordered record of what the screen reports.
 * `Start` builds the screen from a profile's JSON; `Shown` also activates it and empties the
 * record, so a test sees just the effects of its own steps. Time passes only when a test steps the
 * scheduler, which makes the start delay exact.
 */
#include "game/ui/screens/StartScreenContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/ui/bindings/StartScreenContextHolder.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "tests/game/ui/screens/StartScreenFixture.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace crowd {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Ann wears skin 0 and also owns skin 2; skins 1, 3 and 4 are locked for her. The skin tests below
// rest on this split.
constexpr const char* kAnn =
    R"({"Name":"Ann","MaxScore":12,"HasRated":false,"CurrentSkin":0,"PlayerSkins":[0,2],"Level":2,"CurrentXp":5})";

class StartScreenContextTest : public ::testing::Test, protected test_support::StartScreenFixture {
protected:
    // The screen over Ann's profile, activated, with what its construction fired set aside.
    StartScreenContext& Shown(const char* profileJson = kAnn) {
        StartScreenContext& screen = Start(profileJson);
        screen.Activate();
        fired.clear();
        return screen;
    }
    // Which cells are highlighted and which are worn, as "sw" letters per cell ("-" for neither).
    static std::string Cells(const StartScreenContext& screen) {
        // For Ann's untouched profile the five cells give "sw - - - -". A cell without marks still
        // adds "-", so the text is empty only before the first cell and the space goes in the
        // right places.
        std::string cells;
        for (const auto& cell : screen.Skins()) {
            std::string marks = std::string(cell->IsSelected() ? "s" : "") + (cell->IsOnPlayer() ? "w" : "");
            cells += (cells.empty() ? "" : " ") + (marks.empty() ? "-" : marks);
        }
        return cells;
    }
    void Click(StartScreenContext& screen, int skin) {
        // Clicks in these tests use 0 to 4, the places of the five cells that `Cells` lists.
        screen.Skins()[static_cast<std::size_t>(skin)].OnClicked();
    }
};

TEST_F(StartScreenContextTest, ShowsTheProfileAndReportsItsLevel) {
    // Uses `Start` alone, without `Activate`, because no signal has to be heard: these values are
    // there once the screen is made, and so is the quest report that `Shown` would clear.
    StartScreenContext& screen = Start(kAnn);
    EXPECT_TRUE(screen.IsActive());
    EXPECT_FALSE(screen.HideStartUI());
    EXPECT_EQ(screen.PlayerName(), "Ann");
    EXPECT_EQ(screen.MaxScore(), "12");
    EXPECT_TRUE(screen.ShowRateUs());
    EXPECT_EQ(screen.Level(), "2");
    EXPECT_EQ(screen.XpProgress(), "5/20");
    // 5 of the 20 points of level 2 give 0.25.
    EXPECT_FLOAT_EQ(screen.LvlProgress(), 0.25f);
    EXPECT_EQ(Cells(screen), "sw - - - -");
    EXPECT_EQ(screen.Skins()[1].Sprite().name, "SkinBarsa");
    EXPECT_EQ(screen.Skins()[1].OutlineColor(), (engine::Color{0.1f, 0.2f, 0.3f, 1.0f}));
    EXPECT_THAT(fired, ElementsAre("quest Level 2"));
}

TEST_F(StartScreenContextTest, AWornSkinOutsideTheSkinListMarksNoCellAndBreaksNothing) {
    StartScreenContext& screen = Shown(R"({"Name":"Ann","CurrentSkin":9,"PlayerSkins":[0,9]})");
    // Skin 9 is owned and worn, but there are just five cells, 0 to 4, so none can carry a mark.
    EXPECT_EQ(Cells(screen), "- - - - -");
    Click(screen, 2);
    bus.Fire(CloseSkinsAction{});
    EXPECT_EQ(Cells(screen), "- - - - -");
    // Closing takes the highlight off cell 2 and still sends the preview back to 9, the worn skin,
    // although no cell stands for it.
    EXPECT_THAT(fired, ElementsAre("preview 2", "close", "preview 9"));
}

// One row of the name table; `name` labels the case in a failure message.
struct NameCase {
    const char* name;
    std::string typed;
    const char* error;  // nullptr: accepted
};

TEST_F(StartScreenContextTest, TheNameFormChecksTheLengthInUtf16Units) {
    const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 units
    // Accepted lengths run from 3 to 35 units, both included. The emoji takes four bytes but two
    // units, so it is too short alone, while 33 letters plus the emoji make 35 and pass. With 34
    // letters the sum is 36 and fails, though that is only 35 characters. The three accented
    // letters take six bytes and count as 3.
    const NameCase cases[] = {
        {"two characters", "An", "Name is too short!"},
        {"three characters", "Ann", nullptr},
        {"empty", "", "Name is too short!"},
        {"three spaces, kept as typed", "   ", nullptr},
        {"three two-byte characters", "\xC3\xA9\xC3\xA9\xC3\xA9", nullptr},
        {"one character of two units", emoji, "Name is too short!"},
        {"35 units", std::string(33, 'a') + emoji, nullptr},
        {"36 units", std::string(34, 'a') + emoji, "Name is too long!"},
        {"36 characters", std::string(36, 'a'), "Name is too long!"},
    };
    // One screen serves all cases, so an accepted name that follows a refused one also shows that
    // the error is taken back.
    StartScreenContext& screen = Shown();
    for (const NameCase& test : cases) {
        SCOPED_TRACE(test.name);
        fired.clear();
        screen.NewPlayerName(test.typed);
        bus.Fire(SetNameAction{});
        EXPECT_EQ(screen.HasError(), test.error != nullptr);
        if (test.error != nullptr) {
            EXPECT_EQ(screen.ErrorMessage(), test.error);
            EXPECT_THAT(fired, IsEmpty());
        } else {
            // The quotes make a name of three spaces visible and prove that it was not trimmed.
            EXPECT_THAT(fired, ElementsAre("created '" + test.typed + "'"));
        }
    }
}

TEST_F(StartScreenContextTest, AnAcceptedNameClosesTheFormAndKeepsTheLastMessage) {
    StartScreenContext& screen = Shown(R"({})");
    bus.Fire(OpenCreatePlayerWindowSignal{});
    EXPECT_TRUE(screen.EnterNameMode());
    EXPECT_TRUE(screen.HideStartUI());
    bus.Fire(SetNameAction{});  // nothing typed yet
    EXPECT_TRUE(screen.HasError());
    EXPECT_TRUE(screen.EnterNameMode());

    screen.NewPlayerName("Bob");
    bus.Fire(SetNameAction{});
    EXPECT_FALSE(screen.HasError());
    // The old text stays after success, so whether an error is to be shown must be read from
    // `HasError` and not from the message.
    EXPECT_EQ(screen.ErrorMessage(), "Name is too short!");
    EXPECT_FALSE(screen.EnterNameMode());
    EXPECT_FALSE(screen.HideStartUI());
    EXPECT_EQ(screen.PlayerName(), "Bob");  // through the profile's change event
    EXPECT_EQ(Profile().Name(), "Bob");
}

TEST_F(StartScreenContextTest, AClickHighlightsThePreviewAndTellsWhetherItCanBeWornOrHowToUnlockIt) {
    StartScreenContext& screen = Shown();
    bus.Fire(OpenSkinsAction{});
    EXPECT_TRUE(screen.SkinsWindowOpened());
    EXPECT_TRUE(screen.HideStartUI());

    Click(screen, 2);  // owned, not worn
    EXPECT_TRUE(screen.IsSkinAvailable());
    EXPECT_FALSE(screen.ShowQuestData());
    // The highlight moves with the click while the worn mark stays on cell 0 until a skin is
    // applied.
    EXPECT_EQ(Cells(screen), "w - s - -");

    Click(screen, 1);  // locked, the reward of a quest
    EXPECT_FALSE(screen.IsSkinAvailable());
    EXPECT_TRUE(screen.ShowQuestData());
    EXPECT_EQ(screen.QuestProgressCounter(), "1/3");
    EXPECT_FLOAT_EQ(screen.QuestProgress(), 1.0f / 3.0f);
    EXPECT_EQ(screen.QuestDescription(), "Defeat 3 leaders");

    Click(screen, 3);  // locked, no reward: the quest data stays as it was
    EXPECT_FALSE(screen.IsSkinAvailable());
    EXPECT_FALSE(screen.ShowQuestData());
    EXPECT_EQ(screen.QuestProgressCounter(), "1/3");

    // `IsSkinAvailable` means owned and not yet worn, so it is false for the worn skin just as for
    // a locked one. Of the four clicks here only skin 2 meets both conditions.
    Click(screen, 0);  // the worn one
    EXPECT_FALSE(screen.IsSkinAvailable());
    EXPECT_FALSE(screen.ShowQuestData());
    EXPECT_EQ(Cells(screen), "sw - - - -");
    EXPECT_THAT(fired, ElementsAre("preview 2", "preview 1", "preview 3", "preview 0"));
}

TEST_F(StartScreenContextTest, AQuestTheQuestDataLacksShowsNoProgressRatherThanADivisionByZero) {
    StartScreenContext& screen = Shown();
    Click(screen, 4);
    EXPECT_TRUE(screen.ShowQuestData());
    // Dividing zero by zero in floating point would give NaN, which equals nothing, so this
    // comparison would fail.
    EXPECT_EQ(screen.QuestProgress(), 0.0f);
    EXPECT_EQ(screen.QuestProgressCounter(), "0/0");
}

TEST_F(StartScreenContextTest, ClosingWithoutWearingReturnsThePreviewToTheWornSkin) {
    StartScreenContext& screen = Shown();
    bus.Fire(OpenSkinsAction{});
    Click(screen, 1);
    bus.Fire(CloseSkinsAction{});
    EXPECT_FALSE(screen.SkinsWindowOpened());
    EXPECT_FALSE(screen.HideStartUI());
    EXPECT_FALSE(screen.ShowQuestData());
    EXPECT_EQ(Cells(screen), "sw - - - -");
    // The close is reported before the preview goes back to the worn skin.
    EXPECT_THAT(fired, ElementsAre("preview 1", "close", "preview 0"));
}

TEST_F(StartScreenContextTest, WearingAnOwnedSkinSavesItAndClosesTheWindowOnce) {
    StartScreenContext& screen = Shown();
    Click(screen, 2);
    bus.Fire(ApplySelectedSkinAction{});
    // No preview follows the close, unlike after a plain close: the previewed skin is now the worn
    // one, so there is nothing to return to.
    EXPECT_THAT(fired, ElementsAre("preview 2", "wear 2", "close"));
    EXPECT_EQ(Profile().CurrentSkin(), 2);
    EXPECT_EQ(Cells(screen), "- - sw - -");
    EXPECT_FALSE(screen.IsSkinAvailable());
}

TEST_F(StartScreenContextTest, ALockedSkinIsNotShownAsWornWhenTheProfileRefusesIt) {
    StartScreenContext& screen = Shown();
    Click(screen, 3);
    bus.Fire(ApplySelectedSkinAction{});
    EXPECT_EQ(Profile().CurrentSkin(), 0);
    EXPECT_EQ(Cells(screen), "sw - - - -");
    // The wish to wear skin 3 is sent, but the profile owns just 0 and 2 and keeps 0. The screen
    // goes by the profile's answer, so the preview returns to 0.
    EXPECT_THAT(fired, ElementsAre("preview 3", "wear 3", "close", "preview 0"));
}

TEST_F(StartScreenContextTest, StartingHidesAtOnceAndStartsTheMatchHalfASecondLater) {
    StartScreenContext& screen = Shown();
    bus.Fire(StartGameAction{});
    EXPECT_TRUE(screen.HideStartUI());
    // 0.4 seconds fall short of the half second; the 0.1 below completes it. In between the screen
    // is hidden yet still active.
    scheduler.Step(0.4f);
    EXPECT_TRUE(screen.IsActive());
    EXPECT_THAT(fired, IsEmpty());
    scheduler.Step(0.1f);
    EXPECT_FALSE(screen.IsActive());
    EXPECT_THAT(fired, ElementsAre("start"));

    bus.Fire(ContinueAction{});
    EXPECT_TRUE(screen.IsActive());
    EXPECT_FALSE(screen.HideStartUI());
}

TEST_F(StartScreenContextTest, AContinueDuringTheStartDelayCancelsTheStart) {
    StartScreenContext& screen = Shown();
    bus.Fire(StartGameAction{});
    scheduler.Step(0.2f);
    bus.Fire(ContinueAction{});
    // 0.2 and 1.0 seconds go well past the half second, so a start that was still pending would
    // have shown up in `fired`.
    scheduler.Step(1.0f);
    EXPECT_TRUE(screen.IsActive());
    EXPECT_FALSE(screen.HideStartUI());
    EXPECT_THAT(fired, IsEmpty());
}

TEST_F(StartScreenContextTest, RatingOpensTheStoreOnceAndTheButtonGoesForGood) {
    StartScreenContext& screen = Shown();
    const std::size_t opened = engine::Application::openedUrls().size();
    bus.Fire(RateGameAction{});
    // The first signal has marked the profile as rated, so this one opens no page and reports
    // nothing.
    bus.Fire(RateGameAction{});
    EXPECT_EQ(engine::Application::openedUrls().size(), opened + 1);
    EXPECT_THAT(fired, ElementsAre("rated"));
    EXPECT_FALSE(screen.ShowRateUs());
    EXPECT_TRUE(Profile().HasRated());
}

TEST_F(StartScreenContextTest, ALevelUpRefreshesTheLevelAndReportsIt) {
    StartScreenContext& screen = Shown();
    bus.Fire(LevelUpSignal{});
    bus.Fire(XpChangedSignal{7});
    EXPECT_EQ(screen.Level(), "3");
    // The 7 points are measured against level 3's 30 and no longer against level 2's 20.
    EXPECT_EQ(screen.XpProgress(), "7/30");
    EXPECT_FLOAT_EQ(screen.LvlProgress(), 7.0f / 30.0f);
    EXPECT_THAT(fired, ElementsAre("quest Level 3"));
}

TEST_F(StartScreenContextTest, AfterItsHolderGoesItHearsNothingButItsStartDelayStillRuns) {
    engine::Engine engine{engine::test_support::TestSettings()};
    engine::SceneObject& object = engine.scenes().CreateScene("Game").CreateObject("StartScreen");
    // The holder gets a share in the screen's ownership beside the fixture's own pointer `screen`.
    object.AddComponent<StartScreenContextHolder>().Construct(Start(kAnn).shared_from_this());
    fired.clear();
    // Starts the delay while the screen still listens; the pending routine then keeps the screen
    // alive.
    bus.Fire(StartGameAction{});
    std::weak_ptr<StartScreenContext> watched = screen;
    // Both other owners go: the fixture's pointer here, the holder when the frame ends. The weak
    // pointer watches without adding an owner.
    screen.reset();
    object.Destroy();
    engine.RunFrame();

    bus.Fire(RateGameAction{});
    bus.Fire(OpenSkinsAction{});
    bus.Fire(XpChangedSignal{9});  // a profile event
    ASSERT_FALSE(watched.expired());
    EXPECT_FALSE(watched.lock()->SkinsWindowOpened());
    EXPECT_EQ(watched.lock()->XpProgress(), "5/20");
    scheduler.Step(0.5f);
    EXPECT_THAT(fired, ElementsAre("start"));
    // Once the delay has run, its hold on the screen ends and the screen is destroyed.
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace crowd
