#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameHost.h"
#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/profile/ReadonlyPlayerData.h"
#include "game/shell/signals/Signals.h"
#include "platform/engine/FrameClock.h"
#include "platform/signals/SignalBus.h"
#include "tests/app/DemoCityOptions.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/game/shell/services/TemporaryFolder.h"

namespace crowd {
namespace {

HostOptions DemoCity(const test_support::TemporaryFolder& folder) {
    return test_support::DemoCityOptions(folder.path() / "data", 3);
}

// The game's own cycle: the game scene is asked for one second after the start, loads over a few
// frames next to the loading scene and sets a match up; two seconds later the name form opens, and
// the match starts once the player has entered a name and pressed start.
TEST(GameCycleTest, TheFirstMatchStartsOnceTheGameSceneHasLoadedAndThePlayerIsNamed) {
    test_support::ConsoleCapture console;
    test_support::TemporaryFolder folder;
    HostOptions options = DemoCity(folder);
    options.input = {InputSource::Kind::Script, options.assetsFolder / "input/DefaultRun.json"};
    GameHost host(options, nullptr);
    host.StartMatch();

    EXPECT_GT(host.engine().clock().time(), 3.2f);
    EXPECT_EQ(host.application().Resolve<PlayerStateController>()->PlayerState()->Name(), "Ann");
    engine::SceneManager& scenes = host.engine().scenes();
    ASSERT_NE(scenes.GetSceneByName("LoadScene"), nullptr) << "the loading scene stays";
    EXPECT_EQ(scenes.activeScene()->name(), "City");
    EXPECT_THAT(test_support::TemporaryFolder::Read(options.dataDirectory / "QuestDb.json"),
                ::testing::StartsWith(R"({"CompletedQuests":[],)"));
}

// When the player pressed Play and when the match started, on the engine's clock.
class StartTimes final {
public:
    explicit StartTimes(const engine::FrameClock& clock) : _clock(clock) {}
    void OnPlay(const StartGameAction&) { play = _clock.time(); }
    void OnStart(const StartGameSignal&) { start = _clock.time(); }
    float play = -1.0f;
    float start = -1.0f;

private:
    const engine::FrameClock& _clock;
};

// Play comes as an action among the frame's updates, before the scheduler's step; the start delay
// still lasts its whole half second from there.
TEST(GameCycleTest, TheMatchStartsHalfASecondAfterPlay) {
    test_support::ConsoleCapture console;
    test_support::TemporaryFolder folder;
    HostOptions options = DemoCity(folder);
    options.input = {InputSource::Kind::Script, options.assetsFolder / "input/DefaultRun.json"};
    GameHost host(options, nullptr);
    StartTimes times(host.engine().clock());
    auto bus = host.application().Resolve<signals::SignalBus>();
    bus->Subscribe(&times, &StartTimes::OnPlay);
    bus->Subscribe(&times, &StartTimes::OnStart);
    host.StartMatch();
    bus->Unsubscribe(&times, &StartTimes::OnPlay);
    bus->Unsubscribe(&times, &StartTimes::OnStart);

    ASSERT_GT(times.play, 0.0f);
    EXPECT_NEAR(times.start - times.play, 0.5f, 1e-4f);
}

TEST(GameCycleTest, AGameSceneThatCannotBeSetUpStopsTheStartWithItsReason) {
    test_support::ConsoleCapture console;
    test_support::TemporaryFolder folder;
    GameHost host(DemoCity(folder), nullptr,
                  [](SettingsAsset& settings) { settings.CharPool.ObjectName = "Nothing"; });
    try {
        host.StartMatch();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("the game scene cannot be set up"));
    }
}

}  // namespace
}  // namespace crowd
