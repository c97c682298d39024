#pragma once

namespace crowd {

struct SceneNameConstants {
    // The engine scene of the loading screen, loaded at start and kept for the whole run.
    static constexpr const char* LoadingSceneName = "LoadScene";
    // The scene configuration of the game.
    static constexpr const char* GameSceneName = "GameScene";
};

}  // namespace crowd
