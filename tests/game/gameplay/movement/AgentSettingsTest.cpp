/*
 * Runs the movement systems pass by pass and checks what travels between an entity and its
 * navigation agent. In each test the settings are put on the entity, Bind ties an agent to it, and
 * the agent is read after a Pass. One test swaps a leader's agent for another, the other follows a
 * bot's values over several passes.
 */
#include <gtest/gtest.h>

#include "game/gameplay/scripts/RoadPoints.h"
#include "tests/game/gameplay/movement/MovementTestSupport.h"

// The entity's agent settings and warp, on the agent it has and on every agent bound to it later.
namespace crowd {
namespace {

using engine::Vector3;

class AgentSettingsTest : public ::testing::Test {
protected:
    Contexts contexts;
    test_support::FakeTimeService time;
    test_support::ScriptedRandomService random;
    test_support::Streets streets;
    RoadPoints roadPoints;
    // Built from the members above it, so it must stay the last one.
    test_support::MovementList list{contexts, time, roadPoints, random};
};

TEST_F(AgentSettingsTest, ASkinChangeBindsANewAgentWhereTheLeaderStandsWithItsSettingsInTheSamePass) {
    GameEntity& leader = *contexts.game().CreateEntity();
    leader.AddPosition({4.0f, 0.0f, 4.0f});
    leader.isNavMeshWarp(true);
    leader.isSyncPositionWithTransform(true);
    leader.isNotPositionable(true);
    leader.AddAvoidancePriority(10);
    leader.AddNavMeshAgentRadius(0.8f);
    engine::NavigationAgent& firstSkin = streets.AddAgent("Barsa", {-15.0f, 0.0f, -15.0f});
    list.binding().Bind(leader, firstSkin);
    list.Pass();
    ASSERT_EQ(firstSkin.position(), Vector3(4.0f, 0.0f, 4.0f));

    // Moves the agent and not the entity. The next pass copies 4 + 2 = 6 back into the leader's
    // position, and the second agent has to start from there, not from the original x of 4.
    firstSkin.Move({2.0f, 0.0f, 0.0f});  // the leader runs on
    list.Pass();
    // Placed far from the leader, so that only a warp can bring it to (6, 0, 4).
    engine::NavigationAgent& secondSkin = streets.AddAgent("Hockey", {-15.0f, 0.0f, 15.0f});
    list.binding().Bind(leader, secondSkin);
    list.Pass();

    EXPECT_EQ(secondSkin.position(), Vector3(6.0f, 0.0f, 4.0f));
    EXPECT_EQ(secondSkin.avoidancePriority(), 10);
    EXPECT_FLOAT_EQ(secondSkin.radius(), 0.8f);
    EXPECT_EQ(leader.position()->Value, Vector3(6.0f, 0.0f, 4.0f));
}

TEST_F(AgentSettingsTest, TheAgentSpeedArrivesOnePassAfterTheAgentAndEveryNewValueIsApplied) {
    GameEntity& bot = *contexts.game().CreateEntity();
    bot.AddNavMeshAgentSpeed(2.0f);
    bot.AddAvoidancePriority(30);
    engine::NavigationAgent& agent = streets.AddAgent("Bot", {0.0f, 0.0f, 0.0f});
    // Read before the binding, so the check does not depend on what the default is.
    const float defaultSpeed = agent.speed();
    list.binding().Bind(bot, agent);

    list.Pass();
    EXPECT_EQ(agent.speed(), defaultSpeed) << "the speed is applied above the view binding";
    EXPECT_EQ(agent.avoidancePriority(), 30);
    EXPECT_FLOAT_EQ(agent.radius(), 0.5f) << "no radius of its own";
    EXPECT_EQ(agent.position(), Vector3(0.0f)) << "not a warping entity";
    list.Pass();
    EXPECT_FLOAT_EQ(agent.speed(), 2.0f);

    // The agent is already bound now, so a single pass delivers both new values, the speed
    // included.
    bot.ReplaceNavMeshAgentSpeed(4.5f);
    bot.ReplaceAvoidancePriority(5);
    list.Pass();
    EXPECT_FLOAT_EQ(agent.speed(), 4.5f);
    EXPECT_EQ(agent.avoidancePriority(), 5);
}

}  // namespace
}  // namespace crowd
