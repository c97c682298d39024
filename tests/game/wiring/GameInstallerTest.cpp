/*
 * Installs the application's container over the game's settings and checks that starting it asks
 * for the change to GameScene. The fixture builds the container and listens on its bus before the
 * test calls Start, so each scene change signal ends up in `changes`.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/shell/settings/SettingsLoader.h"
#include "game/shell/signals/Signals.h"
#include "game/wiring/SceneContainers.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputManager.h"
#include "platform/routines/Scheduler.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/PlacementAdvertising.h"
#include "platform/signals/SignalBus.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/game/shell/services/TemporaryFolder.h"

namespace crowd {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

const std::filesystem::path kAssets = std::filesystem::path(CROWD_SOURCE_DIR) / "assets";

// The application's container over the game's settings asset, with nothing else around it.
class GameInstallerTest : public ::testing::Test {
protected:
    GameInstallerTest() {
        // Set before the installation, so that services made by the container find the temporary
        // folder as their data path.
        engine::Application::persistentDataPath(folder.path());
        InstallApplication(application, Platform{engine, input, scheduler, advertising, analytics}, settings);
        application.Build();
        auto bus = application.Resolve<signals::SignalBus>();
        // Subscribed after Build, which makes the bus available, and before Start, whose signal
        // would otherwise be missed.
        bus->Subscribe(this, &GameInstallerTest::OnSceneChange);
    }
    ~GameInstallerTest() override {
        // The container is destroyed after this body, and `changes` before the container.
        // Unsubscribing here keeps a late signal from reaching a fixture that is partly gone.
        application.Resolve<signals::SignalBus>()->Unsubscribe(this, &GameInstallerTest::OnSceneChange);
    }

    void OnSceneChange(const SceneChangeSignal& signal) {
        changes.emplace_back(signal.State(), signal.Name());
    }

    test_support::ConsoleCapture console;
    test_support::TemporaryFolder folder;
    engine::Engine engine{engine::EngineSettings{kAssets, {}}};
    SettingsAsset settings = LoadSettings(kAssets / "settings.json");
    input::InputManager input{input::LoadInputConfig(kAssets / "input/InputMaps.json")};
    routines::Scheduler scheduler;
    sdk::PlacementAdvertising advertising{engine.clock(), 1.0f};
    sdk::Analytics analytics{folder.path() / "Analytics.jsonl"};
    di::Container application;
    // The state flag and scene name of each signal, in order of arrival.
    std::vector<std::pair<bool, std::string>> changes;
};

TEST_F(GameInstallerTest, StartingTheApplicationAloneBeginsTheChangeToTheGameScene) {
    EXPECT_TRUE(changes.empty()) << "nothing is asked for before the start";
    application.Start();
    // ElementsAre also fixes the count: a second change signal would fail the test.
    EXPECT_THAT(changes, ElementsAre(Pair(true, "GameScene")));
}

}  // namespace
}  // namespace crowd
