/*
 * Runs the game host until its game scene exists and then checks how its parts are wired together.
 * The first test compares the handler classes that the bus reports for a signal with a table of
 * expected classes, where order counts. The second resolves objects from the game scene's
 * container and compares addresses, to tell members made anew from a shared single. Both rest on
 * the fixture, which gives each test a host and data folder of its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "app/GameHost.h"
#include "game/gameplay/runner/EcsGameController.h"
#include "game/gameplay/systems/crowd/UpdatePlayersNameSystem.h"
#include "game/shell/input/GameInputController.h"
#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/profile/skins/PlayerViewController.h"
#include "game/shell/profile/skins/QuestRewardController.h"
#include "game/shell/scenes/GameSceneController.h"
#include "game/shell/scenes/InitGameController.h"
#include "game/shell/scenes/SceneChangeController.h"
#include "game/shell/services/AnalyticsService.h"
#include "game/shell/services/IAdsService.h"
#include "game/shell/signals/Signals.h"
#include "game/ui/screens/LoadingSceneContext.h"
#include "platform/signals/SignalBus.h"
#include "tests/app/DemoCityOptions.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/game/shell/services/TemporaryFolder.h"

namespace crowd {
namespace {

// The whole game, run until the game scene's container exists.
class GameWiringTest : public ::testing::Test {
protected:
    static HostOptions DemoCity(const test_support::TemporaryFolder& folder) {
        return test_support::DemoCityOptions(folder.path() / "data", 3);
    }

    // The loop ends after 600 frames at the latest, so a scene that never comes cannot hang the
    // run; each test asserts gameScene() before it uses the scene.
    GameWiringTest() {
        for (int frame = 0; frame < 600 && host.gameScene() == nullptr; ++frame)
            host.engine().RunFrame();
    }

    // Members are built from top to bottom and destroyed in reverse: the host needs the folder's
    // path when it is made, and it is gone before the folder and the capture are.
    test_support::ConsoleCapture console;
    test_support::TemporaryFolder folder;
    GameHost host{DemoCity(folder), nullptr};
};

// A signal and the classes of its bound handlers, in the order the three containers bind them.
struct BoundHandlers {
    const char* signal;
    // The signal type is a template argument, so each row wraps its own call in a function; rows
    // for different signals then fit into one vector.
    std::function<std::vector<std::type_index>(const signals::SignalBus&)> handlers;
    std::vector<std::type_index> bound;
};

template <class S>
BoundHandlers Row(const char* name, std::vector<std::type_index> bound) {
    return {name, [](const signals::SignalBus& bus) { return bus.HandlerClasses<S>(); }, std::move(bound)};
}

TEST_F(GameWiringTest, TheBoundHandlersOfEverySignalRunInBindingOrderAcrossTheContainers) {
    ASSERT_NE(host.gameScene(), nullptr);
    const std::type_index loading = typeid(LoadingSceneContext), init = typeid(InitGameController),
                          cycle = typeid(GameSceneController), phases = typeid(GameInputController),
                          runner = typeid(EcsGameController), change = typeid(SceneChangeController),
                          profile = typeid(PlayerStateController), analytics = typeid(AnalyticsService),
                          ads = typeid(IAdsService), skins = typeid(PlayerViewController),
                          rewards = typeid(QuestRewardController);
    const std::set<std::type_index> wired{loading, init,      cycle, phases, runner, change,
                                          profile, analytics, ads,   skins,  rewards};
    // An empty list is a check too: none of the wired classes may handle that signal. Order
    // matters within a row, as {cycle, phases} does not equal {phases, cycle}.
    const std::vector<BoundHandlers> rows{
        Row<SceneChangeSignal>("SceneChangeSignal", {loading, init, cycle, phases, runner}),
        Row<LoadingSceneProgressSignal>("LoadingSceneProgressSignal", {loading}),
        Row<LoadLocationSignal>("LoadLocationSignal", {change}),
        Row<CircleFadeSignal>("CircleFadeSignal", {phases}),
        Row<PlayerCreatedSignal>("PlayerCreatedSignal", {profile, phases, analytics}),
        Row<PlayerExistsSignal>("PlayerExistsSignal", {phases}),
        Row<OpenCreatePlayerWindowSignal>("OpenCreatePlayerWindowSignal", {phases}),
        Row<StartGameSignal>("StartGameSignal", {init, phases}),
        Row<OnFinalScoreSignal>("OnFinalScoreSignal", {}),
        Row<MaxScoreSignal>("MaxScoreSignal", {profile, analytics}),
        Row<PlayerLeaderboardPositionSignal>("PlayerLeaderboardPositionSignal", {}),
        Row<GameRatedSignal>("GameRatedSignal", {profile}),
        Row<ContinueAction>("ContinueAction", {cycle, phases}),
        Row<SetPlayerSkinSignal>("SetPlayerSkinSignal", {profile}),
        Row<PlayerViewSelected>("PlayerViewSelected", {skins}),
        Row<SkinUnlockedSignal>("SkinUnlockedSignal", {profile}),
        Row<LevelUpSignal>("LevelUpSignal", {profile}),
        Row<XpChangedSignal>("XpChangedSignal", {profile}),
        Row<DoubleXpSignal>("DoubleXpSignal", {ads}),
        Row<ResetGameSignal>("ResetGameSignal", {}),
        Row<PlayerKilledSignal>("PlayerKilledSignal", {cycle}),
        Row<LocalPlayerKilledSignal>("LocalPlayerKilledSignal", {ads, phases}),
        Row<TimeOutSignal>("TimeOutSignal", {phases}),
        Row<ShowRateDialogSignal>("ShowRateDialogSignal", {phases}),
        Row<MatchFinishedSignal>("MatchFinishedSignal", {ads}),
        Row<QuestCompletedSignal>("QuestCompletedSignal", {rewards}),
        Row<StartGameAction>("StartGameAction", {analytics, ads, phases}),
        Row<OpenSkinsAction>("OpenSkinsAction", {cycle, phases}),
        Row<CloseSkinsAction>("CloseSkinsAction", {cycle, phases}),
        Row<RateNowAction>("RateNowAction", {}),
    };
    const auto& bus = *host.application().Resolve<signals::SignalBus>();
    for (const BoundHandlers& row : rows) {
        // Filtering keeps the order of the bus and its repeats. If it reports profile, a class
        // outside `wired` and phases, `bound` is {profile, phases}; a class reported twice stays
        // twice and fails a row that names it once.
        std::vector<std::type_index> bound;
        for (std::type_index handler : row.handlers(bus))
            if (wired.contains(handler))
                bound.push_back(handler);
        EXPECT_EQ(bound, row.bound) << row.signal;
    }
}

TEST_F(GameWiringTest, TheRunnerHoldsOneNewSystemOfEachMemberAndTheNameSystemIsOneSingle) {
    ASSERT_NE(host.gameScene(), nullptr);
    auto runner = host.gameScene()->Resolve<EcsGameController>();
    std::set<const void*> systems;
// CROWD_GAME_SYSTEMS applies this macro to its list, and the parameter serves as the name of the
// runner's accessor. The set keeps each address once, so members sharing a system lower the count:
// 51 members with one shared pair would give 50.
#define CROWD_COLLECT_SYSTEM(System, ...) systems.insert(runner->System().get());
    CROWD_GAME_SYSTEMS(CROWD_COLLECT_SYSTEM)
#undef CROWD_COLLECT_SYSTEM
    EXPECT_EQ(systems.size(), 51u);
    // A null pointer would count as one of the addresses, so the size alone cannot rule out an
    // empty member.
    EXPECT_FALSE(systems.contains(nullptr));
    EXPECT_NE(host.gameScene()->Resolve<StopMovingSystem>(), runner->StopMovingSystem())
        << "a member is made for its one request";
    // Two requests must give the same object here, whereas the StopMovingSystem resolved above
    // must differ from the runner's.
    EXPECT_EQ(host.gameScene()->Resolve<UpdatePlayersNameSystem>(),
              host.gameScene()->Resolve<UpdatePlayersNameSystem>());
}

}  // namespace
}  // namespace crowd
