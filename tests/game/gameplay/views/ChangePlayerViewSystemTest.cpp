/*
 * Checks that a skin request, held by an entity of its own, is moved to the player and then
 * destroyed. The first test runs the displaying system behind it to follow the request through to
 * the visible skin. The second has no player and expects the request to be consumed anyway, with
 * one error line.
 */
#include "game/gameplay/views/ChangePlayerViewSystem.h"

#include <gtest/gtest.h>

#include "game/gameplay/views/AddResourceViewSystem.h"
#include "game/shell/profile/skins/PlayerCharViews.h"
#include "tests/game/gameplay/views/ViewTestSupport.h"
#include "tests/game/shell/logging/ConsoleCapture.h"

namespace crowd {
namespace {

class ChangePlayerViewSystemTest : public ::testing::Test, protected test_support::ViewTest {
protected:
    GameEntity* Request(const std::string& viewId) {
        GameEntity* request = game.CreateEntity();
        request->AddChangePlayerView(viewId);
        return request;
    }

    ChangePlayerViewSystem system{contexts};
};

TEST_F(ChangePlayerViewSystemTest, ARequestBecomesThePlayersSkinShownInTheSamePass) {
    engine::SceneObject& skins = AddObject(test_support::SkinListJson({"Barsa", "Hockey"}));
    AddResourceViewSystem show(contexts, *skins.GetComponent<PlayerCharViews>());
    GameEntity* player = game.CreateEntity();
    player->isPlayer(true);
    GameEntity* request = Request("Hockey");

    // The order matters: the first system writes the skin name to the player, and the second must
    // run after it to show that skin within the same pass.
    test_support::RunPass({&system, &show});

    EXPECT_FALSE(request->isEnabled()) << "the request is destroyed";
    EXPECT_EQ(player->resourceView()->Name, "Hockey");
    EXPECT_EQ(player->objectView()->SceneObject, skins.Find("Hockey"));
}

TEST_F(ChangePlayerViewSystemTest, ARequestWithoutPlayerIsDroppedWithAnErrorLine) {
    // This entity lacks the player flag, so it must not receive the skin even though no better
    // candidate exists.
    GameEntity* other = game.CreateEntity();
    GameEntity* request = Request("Hockey");
    test_support::ConsoleCapture console;

    test_support::RunPass({&system});

    EXPECT_FALSE(request->isEnabled());
    EXPECT_FALSE(other->hasResourceView());
    ASSERT_EQ(console.lines.size(), 1u);
    EXPECT_EQ(console.lines[0].level, engine::ConsoleLevel::Error);
    EXPECT_EQ(console.lines[0].text,
              "[ChangePlayerViewSystem]: No player to wear skin 'Hockey'; the request is dropped");
}

}  // namespace
}  // namespace crowd
