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
class MatchProgress;

struct HostOptions {
    std::filesystem::path assetsFolder;
    std::optional<std::uint64_t> seed;    // seeds the engine's generator; none: seeded from the clock
    bool realTime = false;                // frames take the wall time, paced to the fixed step
    bool paced = false;                   // frames keep the fixed step, paced to the wall clock
    std::filesystem::path dataDirectory;  // the player's files; made when missing
    InputSource input;                    // the player's stick and the screens' buttons
    float advertisementSeconds = 3.0f;    // how long an advertisement of the stand-in network lasts
};

// The game on the headless engine: the settings asset, the platform objects, the application's
// container, whose start asks for the game scene; the loading scene's and the game scene's
// containers, the latter built when the scene has loaded and disposed before it unloads; and the
// player's input, which plays the game through its screens as a person does: the start screen
// starts each match, the end screens continue to the next. Matches are played one after the other
// in the same scene, each set up by a new reset.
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

    // Runs frames until the player has started the next match. Raises std::runtime_error when the
    // game scene cannot be built, or, in a run at full speed, when no match starts within a minute
    // of game time. Returns false, early, when the engine is asked to quit from outside first.
    bool StartMatch();
    // Runs the match under way until its final scores come, and prints its ranking if they did.
    void FinishMatch();
    // Waits for the start of match `number` of `count` (none: of a run without an end), then runs
    // it until its final scores come.
    void PlayMatch(int number, std::optional<int> count);
    // Plays `count` matches and leaves the last results; without a count, plays match after match.
    // Ends early, and leaves nothing, once `stopped` holds (the player quit).
    void PlayMatches(std::optional<int> count, const std::function<bool()>& stopped);
    // Runs frames until the player has left the end screens of the last match (at full speed, for
    // at most a minute of game time).
    void LeaveResults();
    // The crowds of the last finished match, best first.
    const std::vector<PlayerData>& ranking() const;

    engine::Engine& engine() { return _engine; }
    input::InputManager& inputManager() { return _input.manager(); }
    render::ScreenKeys& screenKeys() { return _input.screenKeys(); }
    // The terminal's keyboard when the player plays from it; nullptr otherwise.
    input::KeyboardDevice* terminalKeyboard() { return _input.keyboard(); }
    const SettingsAsset& settings() const { return _settings; }
    di::Container& application() { return _application; }
    // The game scene's container; nullptr until the game scene has loaded.
    di::Container* gameScene() { return _gameScene.get(); }

private:
    void OnSceneLoaded(engine::Scene& scene);
    void OnSceneUnloading(engine::Scene& scene);
    void ThrowIfTheGameSceneFailed() const;
    // Runs frames until `done` holds or the engine is asked to quit. A wait for the player (`what`
    // names it; nullptr for the game's own waits) raises an error in a full-speed run that waited a
    // minute in vain.
    void RunUntil(const std::function<bool()>& done, const char* what);
    void Click(const std::string& path);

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
    std::unique_ptr<MatchProgress> _matches;
    std::unique_ptr<MatchPrinter> _printer;
    std::unique_ptr<engine::ScreenTextView> _screens;
    bool _fullSpeed = true;  // frames are not paced to the wall clock: nobody plays along
    std::function<bool()> _until;
    int _matchesSeen = 0;  // the starts the printer has heard of
    int _matchNumber = 1;  // the next match to start and the run's count of them, for the printer
    std::optional<int> _matchCount = 1;
    float _matchStartTime = 0.0f;
};

}  // namespace crowd
