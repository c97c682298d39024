/*
 * Tells game scenes by a case-sensitive suffix: "Maps/GameScene" passes, "GameScene2" does not.
 */
#include "game/shell/scenes/SceneUtils.h"

#include "game/shell/scenes/SceneNameConstants.h"

namespace crowd {

bool SceneUtils::IsGameScene(std::string_view sceneName) {
    return sceneName.ends_with(SceneNameConstants::GameSceneName);
}

}  // namespace crowd
