/*
 * Checks the ids, follower counts and scales that leaders get. A pass begins with
 * scaleWithFollowers and ends with scale, so a count written before Pass() reaches the scene
 * object within that same pass.
 */
#include <gtest/gtest.h>

#include "tests/game/gameplay/systems/crowd/CrowdTestSupport.h"

// Leader ids and follower counts (member 23), leader scale (members 11 and 25).
namespace crowd {
namespace {

class CrowdScaleTest : public ::testing::Test, protected test_support::CrowdWorld {
protected:
    // Sets the follower count and runs a pass; the scale the leader's scene object then has.
    float ScaleAt(GameEntity& leader, int followers) {
        // The count is written directly, without follower entities behind it, so large crowds need
        // no characters.
        leader.ReplaceFollowersCounter(followers);
        Pass();
        return leader.transform()->Value->localScale();
    }
};

TEST_F(CrowdScaleTest, LeaderIdsKeepGrowingFromMatchToMatch) {
    GameEntity& first = Leader("Hero", 13, CharViewType::Barsa, true);
    GameEntity& second = Leader("Bob", 14, CharViewType::Ninja1);
    EXPECT_EQ(first.leaderId()->Id, 0);
    EXPECT_EQ(second.leaderId()->Id, 1);
    EXPECT_EQ(Count(first), 0);

    // With no leader left alive, an id taken from the number of leaders would start at 0 again;
    // the next one must be 2.
    first.Destroy();
    second.Destroy();
    GameEntity& next = Leader("Hero", 13, CharViewType::Barsa, true);

    EXPECT_EQ(next.leaderId()->Id, 2);
    EXPECT_EQ(GetEntityWithLeaderId(game, 2), &next);
    EXPECT_EQ(Count(next), 0);
}

TEST_F(CrowdScaleTest, ALeaderGrowsWithItsFollowersInTheSamePass) {
    GameEntity& leader = Leader("Hero", 13, CharViewType::Barsa, true);
    EXPECT_FLOAT_EQ(ScaleAt(leader, 0), 2.64f);
    EXPECT_FLOAT_EQ(ScaleAt(leader, 1), 2.667f);
    // The scale is 2.64 plus 0.027 per follower, here 2.64 + 2.7 = 5.34.
    EXPECT_FLOAT_EQ(ScaleAt(leader, 100), 5.34f);
    EXPECT_NEAR(ScaleAt(leader, 179), 7.473f, 1e-5f);
    EXPECT_FLOAT_EQ(leader.scale()->Value, 179.0f * 0.027f + 2.64f);
}

TEST_F(CrowdScaleTest, FromMaxFollowersOnALeaderKeepsTheScaleLastSet) {
    GameEntity& leader = Leader("Hero", 13, CharViewType::Barsa, true);
    const float at179 = ScaleAt(leader, 179);

    // The first count that no longer changes the scale: the formula would give 7.5, but the 7.473
    // of 179 followers stays.
    EXPECT_FLOAT_EQ(ScaleAt(leader, 180), at179);
    EXPECT_FLOAT_EQ(ScaleAt(leader, 250), at179);
    EXPECT_FLOAT_EQ(ScaleAt(leader, 10), 10.0f * 0.027f + 2.64f) << "and grows again below it";
}

TEST_F(CrowdScaleTest, ANewSceneObjectTakesTheScaleAlreadySet) {
    GameEntity& leader = Leader("Hero", 13, CharViewType::Barsa, true);
    ScaleAt(leader, 100);
    engine::SceneObject& skin = scene->CreateObject("OtherSkin");

    // The count does not change here, so the new object has to get its 5.34 from the scale the
    // entity already holds.
    leader.ReplaceTransform(&skin.transform());
    Pass();

    EXPECT_FLOAT_EQ(skin.transform().localScale(), 5.34f);
}

}  // namespace
}  // namespace crowd
