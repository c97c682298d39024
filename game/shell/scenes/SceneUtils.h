#pragma once

#include <string_view>

namespace crowd {

class SceneUtils {
public:
    SceneUtils() = delete;

    // Whether `sceneName` ends with the game scene's name: a folder or any prefix may come before it,
    // nothing after it.
    static bool IsGameScene(std::string_view sceneName);
};

}  // namespace crowd
