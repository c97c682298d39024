#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "app/PlayerInput.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/signals/PlayerData.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/ScreenTextView.h"
#include "platform/routines/Scheduler.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/PlacementAdvertising.h"

namespace crowd {

class MatchPrinter;
class MenuStandIn;

struct HostOptions {
    std::filesystem::path assetsFolder;
    std::optional<std::uint64_t> seed;    // seeds the engine's generator; none: seeded from the clock
    bool realTime = false;                // frames take the wall time, paced to the fixed step
    bool paced = false;                   // frames keep the fixed step, paced to the wall clock
    std::filesystem::path dataDirectory;  // the player's files; made when missing
    InputSource input;  // the player's stick and buttons; a script's clock starts with the first match
    float advertisementSeconds = 3.0f;  // how long an advertisement of the stand-in network lasts
};

// The game on the headless engine: the settings asset, the platform objects, the application's
// container, whose start asks for the game scene; the game scene's container, built when the scene
// has loaded and disposed before it unloads; the player's input; and, in place of the screens, a
// stand-in that starts each match and continues after it. Matches are played one after the other in
// the same scene, each set up by a new reset.
class GameHost {
public:
    // `out` receives what a person watching wants to see, the screens as text among it (nullptr:
    // nothing is printed). `adjust`
    // may change the settings records after they are read and before anything uses them.
    GameHost(const HostOptions& options, std::ostream* out,
             const std::function<void(SettingsAsset&)>& adjust = {});
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;
    ~GameHost();

    // Runs frames until the next match has started: the first one once the game scene has loaded and
    // the start menu has opened, a later one a frame after continuing from the last. Raises
    // std::runtime_error when the game scene cannot be built or no match starts within a minute.
    void StartMatch();
    // Sets up, starts and runs match `number` of `count` until its final scores come.
    void PlayMatch(int number, int count);
    // The crowds of the last finished match, best first.
    const std::vector<PlayerData>& ranking() const;

    engine::Engine& engine() { return _engine; }
    input::InputManager& inputManager() { return _input.manager(); }
    const SettingsAsset& settings() const { return _settings; }
    di::Container& application() { return _application; }
    // The game scene's container; nullptr until the game scene has loaded.
    di::Container* gameScene() { return _gameScene.get(); }

private:
    void EnsurePlayerName();
    void OnSceneLoaded(engine::Scene& scene);
    void OnSceneUnloading(engine::Scene& scene);
    void ThrowIfTheGameSceneFailed() const;
    bool MatchRunning();

    engine::Engine _engine;
    SettingsAsset _settings;
    PlayerInput _input;
    routines::Scheduler _scheduler;
    sdk::PlacementAdvertising _advertising;
    sdk::Analytics _analytics;
    std::string _gameSceneFile;  // the main file of the game's scene configuration
    di::Container _application;
    std::unique_ptr<di::Container> _loadingScene;  // a child of the application's, for the whole run
    std::unique_ptr<di::Container> _gameScene;     // disposed before the scene's objects go
    engine::Scene* _gameSceneObjects = nullptr;
    std::string _gameSceneError;
    std::unique_ptr<MenuStandIn> _menu;
    std::unique_ptr<MatchPrinter> _printer;
    std::unique_ptr<engine::ScreenTextView> _screens;
    bool _matchPlayed = false;
    bool _matchUnderWay = false;            // from its start to the start of the next
    std::optional<float> _firstMatchStart;  // engine time; the input script's clock starts here
    float _matchStartTime = 0.0f;
};

}  // namespace crowd
