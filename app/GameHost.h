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

namespace crowd {

class MatchPrinter;
class MatchShell;

struct HostOptions {
    std::filesystem::path assetsFolder;
    std::optional<std::uint64_t> seed;    // seeds the engine's generator; none: seeded from the clock
    bool realTime = false;                // frames take the wall time, paced to the fixed step
    std::filesystem::path dataDirectory;  // the player's files; made when missing
    InputSource input;                    // the player's stick and buttons
};

// The game on the headless engine: the settings asset, the application's container, the game scene
// (the city) with its child container, the player's input, and the shell's part of a match. Matches are
// played one after the other in the same scene, each set up by a new reset.
class GameHost {
public:
    // `out` receives what a person watching wants to see (nullptr: nothing is printed). `adjust`
    // may change the settings records after they are read and before anything uses them.
    GameHost(const HostOptions& options, std::ostream* out,
             const std::function<void(SettingsAsset&)>& adjust = {});
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;
    ~GameHost();

    // Sets a match up and starts it: the reset takes one frame, then the match starts.
    void StartMatch();
    // Sets up, starts and runs match `number` of `count` until its final scores come.
    void PlayMatch(int number, int count);
    // The crowds of the last finished match, best first.
    const std::vector<PlayerData>& ranking() const;

    engine::Engine& engine() { return _engine; }
    const SettingsAsset& settings() const { return _settings; }

private:
    void EnsurePlayerName();
    void LoadGameScene();
    void FireSceneChange(bool state);

    engine::Engine _engine;
    SettingsAsset _settings;
    PlayerInput _input;
    di::Container _application;
    std::unique_ptr<di::Container> _gameScene;  // disposed before the scene's objects go
    std::unique_ptr<MatchShell> _shell;
    std::unique_ptr<MatchPrinter> _printer;
    float _matchStartTime = 0.0f;
};

}  // namespace crowd
