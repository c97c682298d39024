/*
 * Calls the steering system by itself instead of a whole pass, so that no other crowd system
 * changes the followers in between. The fake clock's tick decides which followers are due, and a
 * Direction component on a follower shows that it was steered. Two parameterised suites cover the
 * follow radii and the jump to a leader left far behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Math.h"
#include "tests/TestNames.h"
#include "tests/game/gameplay/systems/crowd/CrowdTestSupport.h"

// Followers steering toward their leader (member 22). The leader stands at (5, 0, 5); the near,
// far and teleport radii are 2, 4 and 10.
namespace crowd {
namespace {

class CrowdSteeringTest : public ::testing::Test, protected test_support::CrowdWorld {
protected:
    // Steering works during a match only, so the flag is set for each test here; the last test
    // takes it back.
    CrowdSteeringTest() { game.isStartGame(true); }

    // A follower `distance` in front of the leader (along +Z), steered at tick 1 (it is the first).
    GameEntity& FollowerAt(float distance, bool moving) {
        // The leader stands at z = 5, so a distance of 3 puts the follower at z = 8.
        GameEntity& follower = Follower(leader, {5.0f, 0.0f, 5.0f + distance});
        follower.isMove(moving);
        time.tick = 1;
        return follower;
    }

    // Members are initialised before the constructor body but after the CrowdWorld base, whose
    // scene and contexts this call needs.
    GameEntity& leader = Leader("Hero", 13, CharViewType::Barsa, true);
};

TEST_F(CrowdSteeringTest, EachFollowerIsSteeredOnceInEveryFiveFramesByItsNumber) {
    const std::vector<GameEntity*> followers = Followers(leader, 7);
    // Frames at ticks 10 to 14 steer the followers numbered 5, then 1 and 6, 2 and 7, 3, 4.
    const std::vector<std::vector<int>> steeredAtTick = {{4}, {0, 5}, {1, 6}, {2}, {3}};
    std::vector<int> timesSteered(followers.size(), 0);
    for (int frame = 0; frame < 5; ++frame) {
        // A follower is due when its number and the tick leave the same remainder after division
        // by 5. Tick 11 leaves 1, so numbers 1 and 6 are steered; the table holds them as indexes
        // 0 and 5.
        time.tick = 10 + frame;
        // A direction left from an earlier frame would look like a new steering, so it is taken
        // off before the system runs.
        for (GameEntity* follower : followers) {
            if (follower->hasDirection())
                follower->RemoveDirection();
        }
        steering.Execute();
        std::vector<int> steered;
        for (int i = 0; i < static_cast<int>(followers.size()); ++i) {
            if (followers[i]->hasDirection()) {
                steered.push_back(i);
                ++timesSteered[i];
            }
        }
        EXPECT_EQ(steered, steeredAtTick[frame]) << "tick " << time.tick;
    }
    EXPECT_EQ(timesSteered, std::vector<int>(followers.size(), 1));
}

TEST_F(CrowdSteeringTest, AFollowerFacesItsLeaderWithTheWholeDistanceAsItsDirection) {
    GameEntity& follower = FollowerAt(3.0f, true);

    steering.Execute();

    // The direction is the leader's z of 5 minus the follower's 8, kept at its full length of 3,
    // while the forward vector checked next has length 1.
    EXPECT_EQ(follower.direction()->Value, engine::Vector3(0.0f, 0.0f, -3.0f));
    const engine::Vector3 forward = follower.transform()->Value->forward();
    EXPECT_NEAR(forward.z, -1.0f, 1e-5f);
}

struct RadiusCase {
    float distance;
    bool movingBefore;
    bool movingAfter;
};

class CrowdRadiusTest : public CrowdSteeringTest, public ::testing::WithParamInterface<RadiusCase> {};

TEST_P(CrowdRadiusTest, AFollowerStopsInsideTheNearRadiusRunsBeyondTheFarOneAndKeepsItsStateBetween) {
    const RadiusCase radius = GetParam();
    GameEntity& follower = FollowerAt(radius.distance, radius.movingBefore);

    steering.Execute();

    EXPECT_EQ(follower.isMove(), radius.movingAfter);
}

// Both borders belong to the zone that keeps the state: at exactly 2 a moving follower goes on, at
// exactly 4 a still one stays still. Distance 3 is tried with both states, while 1 stops and 5
// starts a follower whatever it did before.
INSTANTIATE_TEST_SUITE_P(Distances, CrowdRadiusTest,
                         ::testing::Values(RadiusCase{1.0f, true, false}, RadiusCase{1.0f, false, false},
                                           RadiusCase{2.0f, true, true}, RadiusCase{3.0f, true, true},
                                           RadiusCase{3.0f, false, false}, RadiusCase{4.0f, false, false},
                                           RadiusCase{5.0f, false, true}, RadiusCase{5.0f, true, true}),
                         [](const ::testing::TestParamInfo<RadiusCase>& info) {
                             // The starting state is part of the name because distances 1, 3 and 5
                             // occur twice and names must be unique.
                             return test_names::Part("At " + test_names::TextOf(info.param.distance) +
                                                     (info.param.movingBefore ? " Moving" : " Still"));
                         });

// One follower some way off its leader, with or without a measured step size; meanSquaredStep is
// ignored when hasSteps is false.
struct StuckCase {
    float distance;
    bool hasSteps;  // whether steps have been measured (LastDeltaMove)
    float meanSquaredStep;
    bool warped;
};

class CrowdWarpTest : public CrowdSteeringTest, public ::testing::WithParamInterface<StuckCase> {};

TEST_P(CrowdWarpTest, OnlyAFollowerFarBehindThatHardlyMovesIsPutAtItsLeader) {
    const StuckCase stuck = GetParam();
    GameEntity& follower = FollowerAt(stuck.distance, true);
    if (stuck.hasSteps)
        follower.AddLastDeltaMove(0.0f, 0.0f, 0.0f, stuck.meanSquaredStep);

    steering.Execute();

    const engine::Vector3 at = follower.transform()->Value->position();
    // The warp puts the follower exactly on the leader's position, so the comparison needs no
    // tolerance.
    EXPECT_EQ(at == leader.position()->Value, stuck.warped) << at.x << " " << at.z;
}

// A warp needs both a distance beyond 10 and small measured steps. At 12 a mean of 0.01 is small
// enough and 0.02 is not; at 8 even 0.01 does nothing. Without measured steps a follower is left
// where it is, so a missing measurement does not count as standing still.
INSTANTIATE_TEST_SUITE_P(
    Followers, CrowdWarpTest,
    ::testing::Values(StuckCase{12.0f, true, 0.01f, true}, StuckCase{12.0f, true, 0.02f, false},
                      StuckCase{12.0f, true, 0.5f, false}, StuckCase{12.0f, false, 0.0f, false},
                      StuckCase{8.0f, true, 0.01f, false}),
    [](const ::testing::TestParamInfo<StuckCase>& info) {
        const std::string steps = info.param.hasSteps
                                      ? " MeanSquaredStep " + test_names::TextOf(info.param.meanSquaredStep)
                                      : " NoSteps";
        return test_names::Part("At " + test_names::TextOf(info.param.distance) + steps);
    });

TEST_F(CrowdSteeringTest, NothingIsSteeredOutsideAMatch) {
    game.isStartGame(false);
    // At distance 1 a steered follower would be stopped, so one that still moves was not handled
    // at all.
    GameEntity& follower = FollowerAt(1.0f, true);

    steering.Execute();

    EXPECT_FALSE(follower.hasDirection());
    EXPECT_TRUE(follower.isMove());
}

}  // namespace
}  // namespace crowd
