#include <gtest/gtest.h>

#include "game/gameplay/scripts/RoadPoints.h"
#include "tests/game/gameplay/movement/MovementTestSupport.h"

// Walkers: the first destination, the arrival test and the next road points.
namespace crowd {
namespace {

using engine::Vector3;

class WalkCycleTest : public ::testing::Test {
protected:
    // Three road points at corners of the streets, in the order drawn for this scene.
    static RoadPoints& MakeRoadPoints(test_support::Streets& streets) {
        auto& roadPoints = streets.AddObject("RoadPoints", {0.0f, 0.0f, 0.0f}).AddComponent<RoadPoints>();
        roadPoints.points({&streets.AddObject("A", {-10.0f, 0.0f, -10.0f}).transform(),
                           &streets.AddObject("B", {10.0f, 0.0f, -10.0f}).transform(),
                           &streets.AddObject("C", {10.0f, 0.0f, 10.0f}).transform()});
        roadPoints.Init();
        return roadPoints;
    }

    // A pedestrian as its template makes it, spawned at `at`, whose view comes from a pooled object
    // left somewhere else; the view is bound in the next pass.
    GameEntity& Pedestrian(const Vector3& at, const Vector3& initialDestination,
                           engine::NavigationAgent& agent) {
        GameEntity& entity = *contexts.game().CreateEntity();
        entity.AddPosition(at);
        entity.isNavMeshWarp(true);
        entity.isSyncPositionWithTransform(true);
        entity.AddInitialDestination(initialDestination);
        list.binding().Bind(entity, agent);
        return entity;
    }

    GameEntity& Walker(engine::NavigationAgent& agent, const Vector3& destination) {
        GameEntity& entity = *contexts.game().CreateEntity();
        entity.AddNavMeshAgent(&agent);
        entity.AddWalkTarget(destination);
        return entity;
    }

    Contexts contexts;
    test_support::FakeTimeService time;
    test_support::ScriptedRandomService random;
    test_support::Streets streets;
    RoadPoints& roadPoints = MakeRoadPoints(streets);
    test_support::MovementList list{contexts, time, roadPoints, random};
};

TEST_F(WalkCycleTest, APedestrianStartsAtItsSpawnTowardsItsInitialDestinationInThePassItGetsItsAgent) {
    engine::NavigationAgent& pooled = streets.AddAgent("Pooled", {-15.0f, 0.0f, 15.0f});
    GameEntity& pedestrian = Pedestrian({1.0f, 0.0f, 1.0f}, {4.0f, 0.0f, 1.0f}, pooled);

    list.Pass();

    EXPECT_EQ(pooled.position(), Vector3(1.0f, 0.0f, 1.0f));
    EXPECT_EQ(pedestrian.walkTarget()->Destination, Vector3(4.0f, 0.0f, 1.0f));
    EXPECT_TRUE(pooled.hasPath());
    EXPECT_EQ(pooled.destination(), Vector3(4.0f, 0.0f, 1.0f));

    engine::Navigation::Step(test_support::kFrame);
    list.Pass();
    EXPECT_EQ(pedestrian.position()->Value, pooled.position()) << "the position follows the walk";
    EXPECT_GT(pedestrian.position()->Value.x, 1.0f);
}

TEST_F(WalkCycleTest, ArrivalNeedsTheStoppingDistanceAndNoRouteLeftOrAStandstill) {
    // A wall between the agent and its destination: well inside the stopping distance in a straight
    // line, but the route around the wall is long.
    streets.AddBuilding({-0.5f, 0.0f, -10.0f}, {0.5f, 0.0f, 10.0f});
    engine::NavigationAgent& blocked = streets.AddAgent("Blocked", {-2.0f, 0.0f, 0.0f});
    blocked.stoppingDistance(5.0f);
    ASSERT_TRUE(blocked.SetDestination({2.0f, 0.0f, 0.0f}));
    GameEntity& blockedWalker = Walker(blocked, {2.0f, 0.0f, 0.0f});

    engine::NavigationAgent& arriving = streets.AddAgent("Arriving", {5.0f, 0.0f, 5.0f});
    ASSERT_TRUE(arriving.SetDestination({6.0f, 0.0f, 5.0f}));
    GameEntity& arrivingWalker = Walker(arriving, {6.0f, 0.0f, 5.0f});

    CheckTargetReachedSystem check(contexts);
    for (int frame = 0; frame < 60 && arriving.hasPath(); ++frame)
        engine::Navigation::Step(test_support::kFrame);
    check.Execute();

    ASSERT_TRUE(blocked.hasPath());
    ASSERT_GT(engine::SqrMagnitude(blocked.velocity()), 0.0f);
    EXPECT_FALSE(blockedWalker.isTargetReached()) << "walking a route with a velocity";
    ASSERT_FALSE(arriving.hasPath());
    ASSERT_GT(engine::SqrMagnitude(arriving.velocity()), 0.0f) << "the step that ended the walk moved it";
    EXPECT_TRUE(arrivingWalker.isTargetReached()) << "no route left, whatever its velocity";

    // Stopped on its route (as at game over) it stands still and counts as arrived.
    blocked.isStopped(true);
    engine::Navigation::Step(test_support::kFrame);
    check.Execute();
    EXPECT_TRUE(blockedWalker.isTargetReached());
}

TEST_F(WalkCycleTest, EachArrivalDrawsTwoRoadPointsInTwoPassesAndWalksToTheSecond) {
    engine::NavigationAgent& agent = streets.AddAgent("Pedestrian", {0.0f, 0.0f, 0.0f});
    Pedestrian({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, agent);
    random.ints = {0, 1, 2};
    const Vector3 first = roadPoints.GetNextRandomPos(0);
    const Vector3 second = roadPoints.GetNextRandomPos(1);
    ASSERT_NE(first, second);

    list.Frame();
    for (int frame = 0; frame < 120 && agent.hasPath(); ++frame)
        list.Frame();
    ASSERT_FALSE(agent.hasPath()) << "the walk to the initial destination ended";

    list.Pass();  // the arrival is found
    EXPECT_TRUE(random.intRanges.empty());
    EXPECT_EQ(agent.destination(), Vector3(1.0f, 0.0f, 0.0f));

    engine::Navigation::Step(test_support::kFrame);
    list.Pass();  // the first draw; the agent still stands on its old destination
    ASSERT_EQ(random.intRanges.size(), 1u);
    EXPECT_EQ(random.intRanges[0], std::make_pair(0, roadPoints.Count()));
    EXPECT_EQ(agent.destination(), first);

    engine::Navigation::Step(test_support::kFrame);
    list.Pass();  // the second draw; the agent has left the first
    ASSERT_EQ(random.intRanges.size(), 2u);
    EXPECT_EQ(agent.destination(), second);

    for (int frame = 0; frame < 30; ++frame)
        list.Frame();
    EXPECT_EQ(random.intRanges.size(), 2u) << "no more draws on the way";
    EXPECT_EQ(agent.destination(), second);
}

TEST_F(WalkCycleTest, AWalkerGivenANewAgentStartsOverAtItsInitialDestination) {
    engine::NavigationAgent& firstAgent = streets.AddAgent("First", {0.0f, 0.0f, 0.0f});
    GameEntity& pedestrian = Pedestrian({0.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, firstAgent);
    list.Pass();
    pedestrian.ReplaceWalkTarget({-5.0f, 0.0f, 0.0f});
    list.Pass();

    engine::NavigationAgent& secondAgent = streets.AddAgent("Second", {0.0f, 0.0f, 3.0f});
    list.binding().Bind(pedestrian, secondAgent);
    ASSERT_NO_THROW(list.Pass());

    EXPECT_EQ(pedestrian.walkTarget()->Destination, Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(secondAgent.destination(), Vector3(5.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace crowd
