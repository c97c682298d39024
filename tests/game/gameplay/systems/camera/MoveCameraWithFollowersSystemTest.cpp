/*
 * Checks how the player's follower count becomes the camera's distance and height. The fixture's
 * camera starts with an offset of 1 and 2, which matches no expected result, so an offset the
 * system left alone is easy to tell from one it wrote. Tests add a leader, run the system and read
 * the offset.
 */
#include "game/gameplay/systems/camera/MoveCameraWithFollowersSystem.h"

#include <gtest/gtest.h>

#include "game/ecs/Contexts.h"

namespace crowd {
namespace {

class MoveCameraWithFollowersSystemTest : public ::testing::Test {
protected:
    MoveCameraWithFollowersSystemTest() { camera.AddCameraOffset(1.0f, 2.0f); }

    GameEntity& LeaderWithFollowers(int followers, bool player) {
        GameEntity& leader = *game.CreateEntity();
        leader.isPlayer(player);
        leader.AddFollowersCounter(followers);
        return leader;
    }

    void Run() { static_cast<ecs::IExecuteSystem&>(system).Execute(); }

    Contexts contexts;
    GameContext& game = contexts.game();
    GameEntity& camera = *game.CreateEntity();
    MoveCameraWithFollowersSystem system{contexts};
};

TEST_F(MoveCameraWithFollowersSystemTest, ThePlayersCountSetsDistanceAndHeight) {
    struct Case {
        int followers;
        float distance;
        float height;
    };
    // Distance grows by 0.101 and height by 0.086 per follower: 37 gives 18.3 + 3.737 = 22.037 and
    // 17.4 + 3.182 = 20.582. Counts are held between 0 and 100, so 250 ends like 100 and -3 like
    // 0.
    for (const Case& c : {Case{0, 18.3f, 17.4f}, Case{37, 22.037f, 20.582f}, Case{50, 23.35f, 21.7f},
                          Case{100, 28.4f, 26.0f}, Case{250, 28.4f, 26.0f}, Case{-3, 18.3f, 17.4f}}) {
        SCOPED_TRACE(c.followers);
        GameEntity& player = LeaderWithFollowers(c.followers, true);

        Run();

        EXPECT_NEAR(camera.cameraOffset()->Distance, c.distance, 1e-4f);
        EXPECT_NEAR(camera.cameraOffset()->Height, c.height, 1e-4f);
        // Removed so that the next case runs with a single player leader.
        player.Destroy();
    }
}

TEST_F(MoveCameraWithFollowersSystemTest, ABotLeadersCountLeavesTheCameraAlone) {
    LeaderWithFollowers(60, false);

    Run();

    EXPECT_EQ(camera.cameraOffset()->Distance, 1.0f);
    EXPECT_EQ(camera.cameraOffset()->Height, 2.0f);
}

TEST_F(MoveCameraWithFollowersSystemTest, WithoutACameraTheCountMovesNothing) {
    camera.Destroy();
    LeaderWithFollowers(60, true);

    EXPECT_NO_THROW(Run());
    // An empty group also shows that the system made no camera of its own.
    EXPECT_EQ(game.GetGroup(GameMatcher::CameraOffset()).count(), 0);
}

}  // namespace
}  // namespace crowd
