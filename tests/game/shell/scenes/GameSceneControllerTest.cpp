/*
 * Follows a match cycle in time steps the tests choose: a loaded scene or a continue resets the
 * game, after a scene load a delayed check looks at the stored player name, and the player's death
 * ends the match. The controller's handlers are called directly, and results are read from the bus
 * signals kept in order by CycleRecorder and from the entities in contexts. The remaining tests
 * cover the camera change for the skin list and InitGameController, which starts the match.
 */
#include "game/shell/scenes/GameSceneController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ecs/Contexts.h"
#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/scenes/InitGameController.h"
#include "game/shell/scenes/MatchEnd.h"
#include "game/shell/services/FileService.h"
#include "game/shell/signals/Signals.h"
#include "tests/game/shell/profile/DataDirectory.h"
#include "tests/game/shell/scenes/SceneTestSupport.h"

namespace crowd {
namespace {

using ::testing::ElementsAre;

struct CycleRecorder {
    void OnReset(const ResetGameSignal&) { events.push_back("reset"); }
    void OnOpenForm(const OpenCreatePlayerWindowSignal&) { events.push_back("name form"); }
    void OnPlayerExists(const PlayerExistsSignal&) { events.push_back("player exists"); }
    void OnLocalPlayerKilled(const LocalPlayerKilledSignal&) { events.push_back("player killed"); }
    std::vector<std::string> events;
};

// The bus, scheduler, console and RunSeconds come from the SceneWorld base class, so they are
// ready before the members below and outlive them.
class GameSceneControllerTest : public ::testing::Test, protected test_support::SceneWorld {
protected:
    GameSceneControllerTest() {
        bus.Declare<ResetGameSignal>();
        bus.Declare<OpenCreatePlayerWindowSignal>();
        bus.Declare<PlayerExistsSignal>();
        bus.Declare<LocalPlayerKilledSignal>();
        bus.Subscribe(&cycle, &CycleRecorder::OnReset);
        bus.Subscribe(&cycle, &CycleRecorder::OnOpenForm);
        bus.Subscribe(&cycle, &CycleRecorder::OnPlayerExists);
        bus.Subscribe(&cycle, &CycleRecorder::OnLocalPlayerKilled);
    }

    // The profile file has to be written before the profile is made. A null name writes no file;
    // other names go into the JSON unescaped, so they must not contain quotes or backslashes.
    GameSceneController& Start(const char* storedName) {
        if (storedName)
            data.Write("PlayerState.json", std::string(R"({"Name":")") + storedName + "\"}");
        profile = std::make_unique<PlayerStateController>(
            std::make_shared<SaveLoadController>(std::make_shared<FileService>()));
        controller = std::make_unique<GameSceneController>(bus, *profile, contexts, matchEnd, scheduler);
        return *controller;
    }
    // Sends the signal with state true and then false. The tests expect one reset in total, so
    // only one of the two may have an effect.
    void SceneLoaded() {
        SceneChangeSignal loaded;
        loaded.Name("GameScene");
        loaded.State(true);
        controller->OnSceneLoaded(loaded);
        loaded.State(false);
        controller->OnSceneLoaded(loaded);
    }
    int Count(const ecs::Matcher& matcher) { return contexts.game().GetGroup(matcher).count(); }

    test_support::DataDirectory data;
    Contexts contexts;
    MatchEnd matchEnd{contexts.game()};
    CycleRecorder cycle;
    std::unique_ptr<PlayerStateController> profile;
    std::unique_ptr<GameSceneController> controller;
};

struct NameCase {
    const char* name;
    const char* storedName;  // nullptr: no profile yet
    const char* signal;
};

class NameCheckTest : public GameSceneControllerTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameCheckTest, TheLoadedSceneSetsAMatchUpAtOnceAndChecksTheNameTwoSecondsLater) {
    Start(GetParam().storedName);
    SceneLoaded();
    EXPECT_THAT(cycle.events, ElementsAre("reset"));
    EXPECT_EQ(Count(GameMatcher::ResetGame()), 1);
    // The check is due at 2 s: nothing more at 1.9 s, the name signal by 2.1 s, and no repeat in
    // the 5 s after that.
    RunSeconds(1.9f);
    EXPECT_THAT(cycle.events, ElementsAre("reset"));
    RunSeconds(0.2f);
    EXPECT_THAT(cycle.events, ElementsAre("reset", GetParam().signal));
    RunSeconds(5.0f);
    EXPECT_EQ(cycle.events.size(), 2u);
}

// Three spaces count as a name because blank text is not treated as empty; of these cases only the
// missing profile leads to the form.
INSTANTIATE_TEST_SUITE_P(Names, NameCheckTest,
                         ::testing::Values(NameCase{"NewPlayer", nullptr, "name form"},
                                           NameCase{"Named", "Ann", "player exists"},
                                           NameCase{"SpacesAreAName", "   ", "player exists"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameSceneControllerTest, ContinuingSetsTheNextMatchUpAtOnceWithoutANameCheck) {
    Start("Ann");
    controller->OnContinueFromGameOver({});
    EXPECT_THAT(cycle.events, ElementsAre("reset"));
    EXPECT_EQ(Count(GameMatcher::ResetGame()), 1);
    // Three seconds is past the two-second delay, so a check scheduled by mistake would show up.
    RunSeconds(3.0f);
    EXPECT_THAT(cycle.events, ElementsAre("reset"));
}

TEST_F(GameSceneControllerTest, OnlyThePlayersOwnDeathEndsTheMatchAndOnlyOnce) {
    Start("Ann");
    contexts.game().isStartGame(true);
    // A bot dying at the player's hand must not end the match, so it is the victim that decides,
    // not the killer.
    controller->OnPlayerKilled({"Bot", false, "Ann", true});
    EXPECT_EQ(Count(GameMatcher::GameOver()), 0);
    controller->OnPlayerKilled({"Ann", true, "Bot", false});
    // The repeated death must add neither a second GameOver entity nor a second signal.
    controller->OnPlayerKilled({"Ann", true, "Bot", false});
    EXPECT_EQ(Count(GameMatcher::GameOver()), 1);
    EXPECT_THAT(cycle.events, ElementsAre("player killed"));
}

TEST_F(GameSceneControllerTest, TheSkinListLowersTheCameraAndClosingItRaisesItKeepingTheDistance) {
    Start("Ann");
    controller->OnSkinsOpened({});
    // No camera entity exists yet, so the call only logs a line; the next call finds the entity
    // created below.
    EXPECT_EQ(console.texts(), std::vector<std::string>{"[GameSceneController]: No cam found"});
    GameEntity* camera = contexts.game().CreateEntity();
    camera->AddCameraOffset(12.0f, 17.4f);
    controller->OnSkinsOpened({});
    EXPECT_EQ(camera->cameraOffset()->Distance, 12.0f);
    EXPECT_EQ(camera->cameraOffset()->Height, 7.41f);
    controller->OnSkinsClosed({});
    EXPECT_EQ(camera->cameraOffset()->Height, 17.4f);
}

TEST_F(GameSceneControllerTest, TheStartSignalStartsTheMatchAndAsksForTheBotsSkins) {
    // This controller works on its own: Start is not called, so the fixture's profile and
    // controller stay null.
    InitGameController init(contexts, scheduler);
    init.OnStartGame({});
    EXPECT_TRUE(contexts.game().isStartGame());
    EXPECT_EQ(Count(GameMatcher::UpdateBotViews()), 1);
}

}  // namespace
}  // namespace crowd
