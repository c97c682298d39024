/*
 * Checks a case-sensitive suffix test: any prefix or path before "GameScene" is accepted, while a
 * character after it, as in "GameScene2", or a different case, as in "gamescene", is not.
 */
#include "game/shell/scenes/SceneUtils.h"

#include <gtest/gtest.h>

namespace crowd {
namespace {

TEST(SceneUtilsTest, AGameSceneIsANameThatEndsWithTheGameScenesName) {
    const struct {
        const char* name;
        bool isGameScene;
    } cases[] = {
        {"GameScene", true},       {"Scenes/Main/GameScene", true},
        {"MyGameScene", true},     {"GameScene2", false},
        {"GameScene.json", false}, {"gamescene", false},
        {"LoadScene", false},      {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SceneUtils::IsGameScene(c.name), c.isGameScene) << c.name;
}

}  // namespace
}  // namespace crowd
