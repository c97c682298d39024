/*
 * Checks navigation agents as walking scripts use them: setting a destination, stepping until
 * arrival, stopping, warping, moving by hand and being switched off and on. The fixture builds a
 * small city in a scene without an engine, so time passes only through Navigation::Step.
 * WalkUntilArrived steps an agent until two separate arrival tests agree and checks in each frame
 * that it stands on walkable ground. The map is reached through Navigation's static functions and
 * comes from the scene's area and obstacles, so these must be in place before an agent can be sent
 * anywhere. A last test runs a whole crowd twice and compares the traces.
 */
#include "platform/engine/navigation/NavigationAgent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/engine/navigation/Navigation.h"
#include "platform/engine/navigation/NavigationArea.h"

namespace engine {
namespace {

// At the default speed of 5 an agent covers about 0.083 units in a step of this length.
constexpr float kFrame = 1.0f / 60.0f;

// The two arrival tests that walkers make: by remaining distance, and by destination and velocity.
bool ArrivedByDistance(const NavigationAgent& agent) {
    // Equality counts as arrival, which a stopping distance of zero depends on. An agent without a
    // route must report a remaining distance above its stopping distance, or it would seem to have
    // arrived.
    return !agent.pathPending() && agent.remainingDistance() <= agent.stoppingDistance();
}
bool ArrivedByDestination(const NavigationAgent& agent) {
    // Both sides are squared, which saves a square root and keeps the comparison the same because
    // a distance is not negative.
    const float s = agent.stoppingDistance();
    return SqrMagnitude(agent.destination() - agent.position()) <= s * s &&
           (!agent.hasPath() || SqrMagnitude(agent.velocity()) == 0.0f);
}

// Streets over 40 x 40 around one building from (15, 15) to (25, 25).
class NavigationAgentTest : public ::testing::Test {
protected:
    NavigationAgentTest() {
        SceneObject& city = _scene.CreateObject("City");
        city.transform().position({20.0f, 0.0f, 20.0f});
        city.AddComponent<NavigationArea>().size({40.0f, 0.0f, 40.0f});
        SceneObject& building = _scene.CreateObject("Building");
        building.transform().position({20.0f, 0.0f, 20.0f});
        building.transform().localScale(2.0f);
        // The size is in the object's own space: 5 times the scale of 2 gives the 10 units from 15
        // to 25.
        building.AddComponent<NavigationObstacle>().size({5.0f, 3.0f, 5.0f});
        _scene.FinishLoading();
    }

    NavigationAgent& Walker(const Vector3& at, float speed = 5.0f) {
        SceneObject& object = _scene.CreateObject("Walker");
        object.transform().position(at);
        NavigationAgent& agent = object.AddComponent<NavigationAgent>();
        agent.speed(speed);
        return agent;
    }

    // Steps until the agent arrives (by both tests); the number of frames, or -1 after `limit`.
    int WalkUntilArrived(NavigationAgent& agent, int limit = 2000) {
        for (int frame = 1; frame <= limit; ++frame) {
            // The step comes before the tests, so the smallest result is 1, even for an agent that
            // has already arrived.
            Navigation::Step(kFrame);
            EXPECT_TRUE(Navigation::map()->IsWalkable(GroundPoint(agent.position()))) << "frame " << frame;
            // Both tests must hold in the same frame. If they disagreed for good, the walk would
            // run to the limit and return -1.
            if (ArrivedByDistance(agent) && ArrivedByDestination(agent)) {
                return frame;
            }
        }
        return -1;
    }

    Scene _scene{"Streets"};
};

TEST_F(NavigationAgentTest, AnAgentWithoutADestinationYetHasNotArrived) {
    NavigationAgent& agent = Walker({2.0f, 0.0f, 2.0f});
    EXPECT_FALSE(agent.hasPath());
    EXPECT_FALSE(ArrivedByDistance(agent));
    EXPECT_FALSE(ArrivedByDestination(agent));
    Navigation::Step(kFrame);
    // A step must not turn a missing destination into an arrival.
    EXPECT_FALSE(ArrivedByDistance(agent));

    // Taken back from a pool: switched off mid-walk while stopped, then on again, it starts clean.
    ASSERT_TRUE(agent.SetDestination({10.0f, 0.0f, 2.0f}));
    // Stopping it first shows that switching off and on clears the stop as well as the route.
    agent.isStopped(true);
    agent.sceneObject().SetActive(false);
    agent.sceneObject().SetActive(true);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_FALSE(agent.isStopped());
    EXPECT_FALSE(ArrivedByDistance(agent));
    EXPECT_FALSE(ArrivedByDestination(agent));
}

TEST_F(NavigationAgentTest, WalksAStraightStreetAtItsSpeedAndEndsOnTheDestination) {
    NavigationAgent& agent = Walker({2.0f, 0.0f, 2.0f});
    ASSERT_TRUE(agent.SetDestination({12.0f, 0.0f, 2.0f}));
    EXPECT_TRUE(agent.hasPath());
    EXPECT_FLOAT_EQ(agent.remainingDistance(), 10.0f);

    Navigation::Step(kFrame);
    EXPECT_NEAR(agent.velocity().x, 5.0f, 1e-3f);
    EXPECT_FLOAT_EQ(agent.velocity().z, 0.0f);
    EXPECT_NEAR(agent.remainingDistance(), 10.0f - 5.0f * kFrame, 1e-4f);

    // 10 units at 5 per second: two seconds.
    const int frames = WalkUntilArrived(agent);
    // One step was taken before the count began, hence the 1 added. 10 units at 5/60 a step make
    // 120 steps, with one to spare for rounding.
    EXPECT_NEAR(frames + 1, 120, 1);
    // Compared exactly: the last step ends on the destination and does not run past it.
    EXPECT_EQ(agent.position(), Vector3(12.0f, 0.0f, 2.0f));
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    // The velocity is checked after one more step, since the step that arrives has itself moved
    // the agent.
    Navigation::Step(kFrame);
    EXPECT_EQ(agent.velocity(), Vector3(0.0f));
}

TEST_F(NavigationAgentTest, AStoppingDistanceEndsTheWalkJustInsideIt) {
    NavigationAgent& agent = Walker({2.0f, 0.0f, 2.0f});
    agent.stoppingDistance(1.5f);
    ASSERT_TRUE(agent.SetDestination({12.0f, 0.0f, 2.0f}));
    ASSERT_GT(WalkUntilArrived(agent), 0);
    // The destination is at 12, so a stopping distance of 1.5 ends the walk at 10.5.
    EXPECT_NEAR(agent.position().x, 10.5f, 0.01f);
    EXPECT_LE(agent.remainingDistance(), 1.5f);
}

TEST_F(NavigationAgentTest, RoutesAroundABuildingWithoutEnteringIt) {
    NavigationAgent& agent = Walker({20.0f, 0.0f, 10.0f});
    ASSERT_TRUE(agent.SetDestination({20.0f, 0.0f, 30.0f}));
    // Round a corner of the building: about 2 * hypot(5, 5) + 10 = 24.1, more than the 20 straight.
    EXPECT_GT(agent.remainingDistance(), 24.0f);
    EXPECT_LT(agent.remainingDistance(), 25.5f);
    ASSERT_GT(WalkUntilArrived(agent), 0);
    EXPECT_EQ(agent.position(), Vector3(20.0f, 0.0f, 30.0f));
}

TEST_F(NavigationAgentTest, ADestinationInsideABuildingBecomesTheNearestStreetPoint) {
    NavigationAgent& agent = Walker({2.0f, 0.0f, 20.0f});
    ASSERT_TRUE(agent.SetDestination({16.0f, 5.0f, 20.0f}));
    // The west wall is 1 unit away and the others at least 5, so the point goes to x = 15. The
    // height of 5 is dropped to the ground's 0.
    EXPECT_NEAR(agent.destination().x, 15.0f, 0.01f);
    EXPECT_EQ(agent.destination().y, 0.0f);
    ASSERT_GT(WalkUntilArrived(agent), 0);
}

TEST_F(NavigationAgentTest, AStoppedAgentKeepsItsRouteAndAResetDropsIt) {
    NavigationAgent& agent = Walker({2.0f, 0.0f, 2.0f});
    ASSERT_TRUE(agent.SetDestination({12.0f, 0.0f, 2.0f}));
    Navigation::Step(kFrame);
    agent.isStopped(true);
    const Vector3 held = agent.position();
    Navigation::Step(kFrame);
    EXPECT_EQ(agent.position(), held);
    EXPECT_EQ(agent.velocity(), Vector3(0.0f));
    // Standing still must not look like having no route: the route is kept for when the stop is
    // lifted.
    EXPECT_TRUE(agent.hasPath());

    agent.isStopped(false);
    Navigation::Step(kFrame);
    EXPECT_GT(agent.position().x, held.x);

    agent.ResetPath();
    EXPECT_FALSE(agent.hasPath());
    EXPECT_FALSE(ArrivedByDistance(agent));
    const Vector3 left = agent.position();
    // After a reset a step has nothing to follow, so the agent stays where the reset left it.
    Navigation::Step(kFrame);
    EXPECT_EQ(agent.position(), left);
}

TEST_F(NavigationAgentTest, MovesSlideAlongWallsAndWarpsLandOnTheStreet) {
    NavigationAgent& agent = Walker({14.0f, 0.0f, 20.0f});
    agent.Move({2.0f, 0.0f, 1.0f});
    // The wall at 15 cuts the move short in x, just outside the building, while the part along the
    // wall is made in full: z goes from 20 to 21.
    EXPECT_LT(agent.position().x, 15.0f);
    EXPECT_GT(agent.position().x, 14.9f);
    EXPECT_FLOAT_EQ(agent.position().z, 21.0f);

    // Set so that the warp below has a route to drop.
    ASSERT_TRUE(agent.SetDestination({2.0f, 0.0f, 2.0f}));
    // The target lies 2 units inside the building. The warp still succeeds and lands on the
    // nearest street point, at the west wall.
    EXPECT_TRUE(agent.Warp({17.0f, 0.0f, 20.0f}));
    EXPECT_NEAR(agent.position().x, 15.0f, 0.01f);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_FALSE(ArrivedByDistance(agent));
}

TEST_F(NavigationAgentTest, SamplingFindsTheNearestStreetPointWithinReach) {
    // A reach of 0 is enough on a street although the point is 2 above it, so height does not
    // count towards the reach.
    EXPECT_EQ(Navigation::SamplePosition({3.0f, 2.0f, 4.0f}, 0.0f), Vector3(3.0f, 0.0f, 4.0f));
    // The point is 2 units inside the wall: a reach of 1 finds nothing, a reach of 3 finds the
    // wall's edge.
    EXPECT_FALSE(Navigation::SamplePosition({17.0f, 0.0f, 20.0f}, 1.0f).has_value());
    const auto sampled = Navigation::SamplePosition({17.0f, 0.0f, 20.0f}, 3.0f);
    ASSERT_TRUE(sampled.has_value());
    EXPECT_NEAR(sampled->x, 15.0f, 0.01f);
    EXPECT_FLOAT_EQ(sampled->z, 20.0f);
}

TEST_F(NavigationAgentTest, WithoutAMapOrWhileInactiveAgentsRefuseToWalk) {
    NavigationAgent& agent = Walker({2.0f, 0.0f, 2.0f});
    agent.sceneObject().SetActive(false);
    EXPECT_FALSE(agent.SetDestination({10.0f, 0.0f, 2.0f}));
    EXPECT_FALSE(agent.Warp({10.0f, 0.0f, 2.0f}));
    agent.Move({1.0f, 0.0f, 0.0f});
    // The refused calls leave the agent exactly where it stood.
    EXPECT_EQ(agent.position(), Vector3(2.0f, 0.0f, 2.0f));

    agent.sceneObject().SetActive(true);
    // The map goes with its area: once that is disabled, map() is null and requests fail instead
    // of using an old map.
    _scene.Find("City")->GetComponent<NavigationArea>()->enabled(false);
    EXPECT_EQ(Navigation::map(), nullptr);
    EXPECT_FALSE(agent.SetDestination({10.0f, 0.0f, 2.0f}));
    EXPECT_FALSE(Navigation::SamplePosition({3.0f, 0.0f, 3.0f}, 1.0f).has_value());
}

// The step keeps the walks of active agents side by side; agents switched off and on between
// others must each keep finding their own settings and route.
TEST_F(NavigationAgentTest, AgentsSwitchedOffAndOnKeepTheirSettingsAndLeaveOthersTheirRoutes) {
    // The speeds differ so that an agent reading another's settings would show up in the
    // velocities below.
    NavigationAgent& first = Walker({2.0f, 0.0f, 2.0f}, 1.0f);
    NavigationAgent& second = Walker({2.0f, 0.0f, 4.0f}, 2.0f);
    NavigationAgent& third = Walker({2.0f, 0.0f, 6.0f}, 3.0f);
    first.stoppingDistance(0.25f);
    ASSERT_TRUE(first.SetDestination({12.0f, 0.0f, 2.0f}));
    ASSERT_TRUE(second.SetDestination({12.0f, 0.0f, 4.0f}));
    ASSERT_TRUE(third.SetDestination({2.0f, 0.0f, 12.0f}));
    Navigation::Step(kFrame);

    first.enabled(false);
    // Set while the agent is off, to check further down that settings made in that state are kept.
    first.speed(4.0f);
    EXPECT_FALSE(first.hasPath());
    Navigation::Step(kFrame);
    EXPECT_NEAR(second.velocity().x, 2.0f, 1e-3f);
    EXPECT_NEAR(third.velocity().z, 3.0f, 1e-3f);
    // The second agent has walked two steps at 2 per second by now, about 0.067 units, undisturbed
    // by the first being switched off between them.
    EXPECT_NEAR(second.remainingDistance(), 10.0f - 2.0f * 2.0f * kFrame, 1e-4f);

    // Back on, it is listed after the others and starts clean, with the settings it was given.
    first.isStopped(true);
    // Enabling clears the stop that was set while the agent was off, but keeps the speed and the
    // stopping distance.
    first.enabled(true);
    EXPECT_FALSE(first.isStopped());
    EXPECT_FALSE(first.hasPath());
    EXPECT_EQ(first.speed(), 4.0f);
    EXPECT_EQ(first.stoppingDistance(), 0.25f);
    // Takes out another agent while the first is back in a new place in the list, so the remaining
    // two must still find their own routes.
    second.enabled(false);
    ASSERT_TRUE(first.SetDestination({12.0f, 0.0f, 2.0f}));
    Navigation::Step(kFrame);
    EXPECT_NEAR(first.velocity().x, 4.0f, 1e-3f);
    EXPECT_NEAR(third.velocity().z, 3.0f, 1e-3f);
    EXPECT_EQ(second.velocity(), Vector3(0.0f));
    EXPECT_EQ(second.speed(), 2.0f);
}

// Walkers crossing the city from fixed starts, run twice from a fresh scene.
std::vector<Vector3> RunWalk() {
    // The scene is local and goes when the function returns, so the second run starts from a new
    // one.
    Scene scene("Walk");
    SceneObject& city = scene.CreateObject("City");
    city.AddComponent<NavigationArea>().size({60.0f, 0.0f, 60.0f});
    for (int i = 0; i < 4; ++i) {
        SceneObject& block = scene.CreateObject("Block");
        // The remainder picks the column and the whole division the row, so i = 2 gives (-12, 12).
        // Blocks of 16 around these centres leave streets 8 wide between them and 10 wide along
        // the border.
        block.transform().position(
            {static_cast<float>(i % 2) * 24.0f - 12.0f, 0.0f, static_cast<float>(i / 2) * 24.0f - 12.0f});
        block.AddComponent<NavigationObstacle>().size({16.0f, 1.0f, 16.0f});
    }
    scene.FinishLoading();
    std::vector<NavigationAgent*> agents;
    for (int i = 0; i < 12; ++i) {
        SceneObject& object = scene.CreateObject("Walker");
        // The starts run from (-28, -28) to (-24.7, -17), a little over 1 unit apart and clear of
        // the blocks, which begin at x = -20.
        object.transform().position(
            {-28.0f + static_cast<float>(i) * 0.3f, 0.0f, -28.0f + static_cast<float>(i)});
        NavigationAgent& agent = object.AddComponent<NavigationAgent>();
        agent.speed(3.0f + 0.25f * static_cast<float>(i));
        // Some of these lie in a block: i = 8 gives (19, 9). Such a destination is moved to the
        // nearest street point, so the call is still expected to succeed.
        EXPECT_TRUE(agent.SetDestination(
            {27.0f - static_cast<float>(i), 0.0f, 25.0f - 2.0f * static_cast<float>(i)}));
        agents.push_back(&agent);
    }
    std::vector<Vector3> trace;
    for (int frame = 0; frame < 600; ++frame) {
        Navigation::Step(kFrame);
        for (const NavigationAgent* agent : agents) {
            // Positions are copied in a fixed order, frame by frame and agent by agent: 600 frames
            // of 12 walkers give 7200 entries.
            trace.push_back(agent->position());
        }
    }
    return trace;
}

TEST(NavigationDeterminismTest, TwoRunsGiveTheSameTrace) {
    const std::vector<Vector3> first = RunWalk();
    // Compared without a tolerance, so even a difference in rounding or in the order in which
    // agents are handled would fail the test.
    EXPECT_EQ(first, RunWalk());
}

}  // namespace
}  // namespace engine
