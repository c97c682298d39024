/*
 * Checks how agents that overlap are pushed apart in a navigation step: who gives way, how far one
 * step may push, and what walls and arrivals change. The fixture builds a small city in a scene,
 * and the tests place agents at chosen distances, call Navigation::Step and compare positions. No
 * engine runs frames here, so agents move only when a test steps. Two agents of the default radius
 * touch at a distance of 1, from which the overlaps below are worked out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Scene.h"
#include "platform/engine/navigation/Navigation.h"
#include "platform/engine/navigation/NavigationAgent.h"
#include "platform/engine/navigation/NavigationArea.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

float GroundDistance(const NavigationAgent& a, const NavigationAgent& b) {
    // Height is left out: GroundPoint keeps x and z, the latter as the y of the Vector2.
    return glm::distance(GroundPoint(a.position()), GroundPoint(b.position()));
}

// Streets over 40 x 40 around one building from (15, 15) to (25, 25).
class AgentAvoidanceTest : public ::testing::Test {
protected:
    AgentAvoidanceTest() {
        SceneObject& city = _scene.CreateObject("City");
        city.transform().position({20.0f, 0.0f, 20.0f});
        city.AddComponent<NavigationArea>().size({40.0f, 0.0f, 40.0f});
        SceneObject& building = _scene.CreateObject("Building");
        building.transform().position({20.0f, 0.0f, 20.0f});
        building.AddComponent<NavigationObstacle>().size({10.0f, 3.0f, 10.0f});
        // Called once the area and the building are both in place, so the map that the agents walk
        // on has the building in it.
        _scene.FinishLoading();
    }

    NavigationAgent& Agent(const Vector3& at, int priority = 50, float radius = 0.5f) {
        SceneObject& object = _scene.CreateObject("Agent");
        // The position is set before the component is added, so the agent starts its life at this
        // point.
        object.transform().position(at);
        NavigationAgent& agent = object.AddComponent<NavigationAgent>();
        agent.avoidancePriority(priority);
        agent.radius(radius);
        return agent;
    }

    Scene _scene{"Streets"};
};

TEST_F(AgentAvoidanceTest, TheMoreImportantAgentStaysAndEqualsShareThePush) {
    struct Case {
        int left;
        int right;
        float leftMoves;  // how far each is pushed out of the 0.2 overlap
        float rightMoves;
    };
    const Case cases[] = {
        {50, 50, 0.1f, 0.1f}, {10, 50, 0.0f, 0.2f}, {50, 10, 0.2f, 0.0f}, {0, 99, 0.0f, 0.2f}};
    // The pair stands 0.8 apart with radii adding up to 1, hence the overlap of 0.2. The lower
    // number is the more important one, so with 10 against 50 the second moves the whole 0.2.
    for (const Case& test : cases) {
        NavigationAgent& left = Agent({5.0f, 0.0f, 5.0f}, test.left);
        NavigationAgent& right = Agent({5.8f, 0.0f, 5.0f}, test.right);
        Navigation::Step(kFrame);
        EXPECT_NEAR(left.position().x, 5.0f - test.leftMoves, 1e-4f) << test.left << " / " << test.right;
        EXPECT_NEAR(right.position().x, 5.8f + test.rightMoves, 1e-4f) << test.left << " / " << test.right;
        EXPECT_FLOAT_EQ(left.position().z, 5.0f);
        // The scene keeps the agents of earlier cases, so they are switched off; otherwise the
        // next pair would be pushed by them too.
        left.sceneObject().SetActive(false);
        right.sceneObject().SetActive(false);
    }
}

TEST_F(AgentAvoidanceTest, ADeepOverlapComesApartByHalfARadiusAStep) {
    // Not at once, which would throw the pushed agent into whatever stands round it.
    NavigationAgent& staying = Agent({5.0f, 0.0f, 5.0f}, 10);
    NavigationAgent& pushed = Agent({5.1f, 0.0f, 5.0f});
    Navigation::Step(kFrame);
    // The overlap is 0.9, but one step pushes by half the radius of 0.5 at most, so 0.25.
    EXPECT_NEAR(pushed.position().x, 5.1f + 0.25f, 1e-4f);
    // Three more steps finish it: of the 0.9, 0.65 is left after the first step, then 0.4, then
    // 0.15, which the fourth step clears.
    for (int frame = 0; frame < 3; ++frame) {
        Navigation::Step(kFrame);
    }
    EXPECT_NEAR(GroundDistance(staying, pushed), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(staying.position().x, 5.0f);
}

TEST_F(AgentAvoidanceTest, AnAgentPushedFromTwoSidesAtOnceMovesNoFurtherThanOnePush) {
    // Each of the two more important ones alone would push it a quarter unit away.
    NavigationAgent& pushed = Agent({5.0f, 0.0f, 5.0f});
    Agent({5.6f, 0.0f, 5.0f}, 10);
    Agent({5.0f, 0.0f, 5.6f}, 10);
    Navigation::Step(kFrame);
    const Vector2 moved = GroundPoint(pushed.position()) - Vector2(5.0f, 5.0f);
    // Two full pushes at right angles would add up to about 0.35; the limit holds for their sum.
    EXPECT_NEAR(glm::length(moved), 0.25f, 1e-4f);
    EXPECT_NEAR(moved.x, moved.y, 1e-4f) << "away from both";
}

TEST_F(AgentAvoidanceTest, AgentsPiledOnOnePointSpreadAllRoundIt) {
    std::vector<NavigationAgent*> pile;
    for (int i = 0; i < 12; ++i) {
        // Agents on the very same point have no direction between them to be pushed along, so this
        // covers the case where one must be chosen.
        pile.push_back(&Agent({8.0f, 0.0f, 8.0f}, 50, 0.4f));
    }
    for (int frame = 0; frame < 30; ++frame) {
        Navigation::Step(kFrame);
    }
    Vector2 centre(0.0f);
    for (std::size_t a = 0; a < pile.size(); ++a) {
        centre += GroundPoint(pile[a]->position()) / static_cast<float>(pile.size());
        for (std::size_t b = a + 1; b < pile.size(); ++b) {
            // Radii of 0.4 make 0.8 the touching distance; a tenth of it is allowed as overlap
            // still left after 30 steps.
            EXPECT_GT(GroundDistance(*pile[a], *pile[b]), 0.8f * 0.9f) << a << " and " << b;
        }
    }
    EXPECT_LT(glm::distance(centre, Vector2(8.0f, 8.0f)), 0.5f) << "they spread round the point, not away";
}

TEST_F(AgentAvoidanceTest, AWallStopsAPushAndTheOtherAgentTakesAllOfIt) {
    // Against the building's west wall at x = 15, and an equal one pushing in from the street.
    NavigationAgent& atWall = Agent({14.99f, 0.0f, 20.0f});
    // They stand 0.4 apart, an overlap of 0.6. The wall holds the other agent, so this one has to
    // cover the 0.6 alone, which fits in three steps of at most 0.25.
    NavigationAgent& pusher = Agent({14.59f, 0.0f, 20.0f});
    for (int frame = 0; frame < 3; ++frame) {
        Navigation::Step(kFrame);
    }
    EXPECT_NEAR(atWall.position().x, 14.99f, 1e-4f);
    EXPECT_NEAR(GroundDistance(atWall, pusher), 1.0f, 1e-4f);
    EXPECT_TRUE(Navigation::map()->IsWalkable(GroundPoint(atWall.position())));
}

TEST_F(AgentAvoidanceTest, TheRadiusGrowsWithTheObjectsScale) {
    NavigationAgent& big = Agent({5.0f, 0.0f, 5.0f}, 10);
    // The radius of 0.5 becomes 1.5, so the two touch at 2. They start 1 apart, and four steps of
    // 0.25 close the gap exactly.
    big.sceneObject().transform().localScale(3.0f);
    NavigationAgent& small = Agent({6.0f, 0.0f, 5.0f});
    for (int frame = 0; frame < 4; ++frame) {
        Navigation::Step(kFrame);
    }
    EXPECT_FLOAT_EQ(big.position().x, 5.0f);
    EXPECT_NEAR(GroundDistance(big, small), 1.5f + 0.5f, 1e-4f);
}

TEST_F(AgentAvoidanceTest, AWalkerHoldsItsDestinationInTheStepItArrives) {
    // It is not pushed in that step, so it is seen standing on its destination: the equal one it
    // walked into takes the whole push, as far as one push goes in a step.
    NavigationAgent& standing = Agent({10.0f, 0.0f, 5.0f});
    NavigationAgent& walker = Agent({8.0f, 0.0f, 5.0f});
    // At 200 per second one step covers about 3.3 units, more than the 2.2 to go, so the walker
    // arrives in a single step.
    walker.speed(200.0f);
    ASSERT_TRUE(walker.SetDestination({10.2f, 0.0f, 5.0f}));
    Navigation::Step(kFrame);
    ASSERT_FALSE(walker.hasPath());
    EXPECT_EQ(walker.position(), walker.destination());
    // The walker ends at 10.2, to the right of this agent, which is therefore pushed left. The
    // overlap is 0.8, cut to the limit of 0.25.
    EXPECT_NEAR(standing.position().x, 10.0f - 0.25f, 1e-4f);
}

TEST_F(AgentAvoidanceTest, APriorityOutsideTheRangeIsTakenAsTheNearerEnd) {
    NavigationAgent& agent = Agent({5.0f, 0.0f, 5.0f});
    agent.avoidancePriority(150);
    EXPECT_EQ(agent.avoidancePriority(), NavigationAgent::kLeastImportant);
    agent.avoidancePriority(-3);
    EXPECT_EQ(agent.avoidancePriority(), NavigationAgent::kMostImportant);
}

}  // namespace
}  // namespace engine
