#include "game/gameplay/movement/MoveSystem.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/gameplay/movement/SyncPositionWithTransformSystem.h"
#include "tests/game/gameplay/movement/MovementTestSupport.h"

namespace crowd {
namespace {

using engine::Vector3;

struct Window {
    float val1, val2, val3, squareMagnitude;
};

void ExpectWindow(const GameEntity& entity, const Window& expected) {
    ASSERT_TRUE(entity.hasLastDeltaMove());
    const LastDeltaMoveComponent& window = *entity.lastDeltaMove();
    EXPECT_FLOAT_EQ(window.Val1, expected.val1);
    EXPECT_FLOAT_EQ(window.Val2, expected.val2);
    EXPECT_FLOAT_EQ(window.Val3, expected.val3);
    EXPECT_FLOAT_EQ(window.SquareMagnitude, expected.squareMagnitude);
}

// Steering (39) and the read-back of the position (45), as they follow each other in the list, on
// steered characters in open streets. Smoothed and plain frame times differ, so a step by the wrong
// one shows.
class MoveSystemTest : public ::testing::Test {
protected:
    MoveSystemTest() {
        time.smoothedDeltaTime = 1.0f;
        time.deltaTime = 0.25f;
    }

    // A follower as the crowd rules leave it: steering along +x at `speed`.
    GameEntity& Follower(const Vector3& at, float speed, const Vector3& direction = {1.0f, 0.0f, 0.0f}) {
        engine::NavigationAgent& agent = streets.AddAgent("Follower", at);
        GameEntity& entity = *contexts.game().CreateEntity();
        entity.AddPosition(at);
        entity.AddNavMeshAgent(&agent);
        entity.AddTransform(&agent.transform());
        entity.isSyncPositionWithTransform(true);
        entity.isNotPositionable(true);
        entity.AddDirection(direction);
        entity.AddSpeed(speed);
        entity.isMove(true);
        return entity;
    }

    static Vector3 AgentPosition(const GameEntity& entity) {
        return entity.navMeshAgent()->Value->position();
    }

    void Pass() { test_support::RunPass({&move, &sync}); }

    Contexts contexts;
    test_support::FakeTimeService time;
    test_support::Streets streets;
    MoveSystem move{contexts, time};
    SyncPositionWithTransformSystem sync{contexts};
};

TEST_F(MoveSystemTest, StepsAtSpeedTimesSmoothedFrameTimeAndKeepsTheLastThreeSquaredSteps) {
    GameEntity& follower = Follower({0.0f, 0.0f, 0.0f}, 1.0f);

    // Steps of 1, 2 and 3 carry it through x = 0, 1, 3, 6.
    Pass();
    EXPECT_EQ(AgentPosition(follower), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(follower.previousPosition()->Value, Vector3(0.0f));
    EXPECT_FALSE(follower.hasLastDeltaMove()) << "the first step only records where it began";

    const struct {
        float speed;
        Window after;
    } steps[] = {
        {2.0f, {0.0f, 0.0f, 1.0f, 1.0f / 3.0f}},
        {3.0f, {0.0f, 1.0f, 4.0f, 5.0f / 3.0f}},
        {4.0f, {1.0f, 4.0f, 9.0f, 14.0f / 3.0f}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.speed);
        follower.ReplaceSpeed(step.speed);
        Pass();
        ExpectWindow(follower, step.after);
    }
    EXPECT_EQ(follower.position()->Value, Vector3(10.0f, 0.0f, 0.0f));
}

TEST_F(MoveSystemTest, AStandingCharacterTakesNoStepAndMakesNoRecord) {
    GameEntity& leader = Follower({2.0f, 0.0f, 2.0f}, 0.0f);

    Pass();
    Pass();

    EXPECT_EQ(AgentPosition(leader), Vector3(2.0f, 0.0f, 2.0f));
    EXPECT_FALSE(leader.hasPreviousPosition());
    EXPECT_FALSE(leader.hasLastDeltaMove());
}

TEST_F(MoveSystemTest, AZeroDirectionMovesNothingButStillRecordsWhatMovedTheCharacter) {
    GameEntity& still = Follower({0.0f, 0.0f, 0.0f}, 5.0f, {0.0f, 0.0f, 0.0f});
    GameEntity& almostStill = Follower({0.0f, 0.0f, 4.0f}, 5.0f, {5e-6f, 0.0f, 5e-6f});

    Pass();
    // Pushed aside between passes (by avoidance or a warp): the next step still starts from the
    // position read before the push, and the push shows one step later.
    ASSERT_TRUE(still.navMeshAgent()->Value->Warp({2.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(almostStill.navMeshAgent()->Value->Warp({2.0f, 0.0f, 4.0f}));
    Pass();
    Pass();

    EXPECT_EQ(AgentPosition(still), Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(AgentPosition(almostStill), Vector3(2.0f, 0.0f, 4.0f));
    ExpectWindow(still, {0.0f, 0.0f, 4.0f, 4.0f / 3.0f});
    ExpectWindow(almostStill, {0.0f, 0.0f, 4.0f, 4.0f / 3.0f});
}

// A character that stops steering, by `Move` off or by `Speed` 0, keeps its record while others push
// it; its first step after that measures from where it last stepped.
struct Halt {
    const char* name;
    void (*stop)(GameEntity&);
    void (*resume)(GameEntity&);

    friend void PrintTo(const Halt& halt, std::ostream* out) { *out << halt.name; }
};

class MoveSystemHaltTest : public MoveSystemTest, public ::testing::WithParamInterface<Halt> {};

TEST_P(MoveSystemHaltTest, AHaltedCharacterKeepsItsWindowAndResumesFromWhereItLastStepped) {
    GameEntity& follower = Follower({0.0f, 0.0f, 0.0f}, 1.0f);
    Pass();
    Pass();  // stepped from x = 1, now at 2
    const Window kept{0.0f, 0.0f, 1.0f, 1.0f / 3.0f};

    GetParam().stop(follower);
    ASSERT_TRUE(follower.navMeshAgent()->Value->Warp({5.0f, 0.0f, 0.0f}));
    Pass();
    Pass();
    EXPECT_EQ(follower.previousPosition()->Value, Vector3(1.0f, 0.0f, 0.0f));
    ExpectWindow(follower, kept);
    EXPECT_EQ(AgentPosition(follower), Vector3(5.0f, 0.0f, 0.0f));

    GetParam().resume(follower);
    Pass();
    ExpectWindow(follower, {0.0f, 1.0f, 16.0f, 17.0f / 3.0f});
}

INSTANTIATE_TEST_SUITE_P(Halts, MoveSystemHaltTest,
                         ::testing::Values(Halt{"MoveOff", [](GameEntity& e) { e.isMove(false); },
                                                [](GameEntity& e) { e.isMove(true); }},
                                           Halt{"SpeedZero", [](GameEntity& e) { e.ReplaceSpeed(0.0f); },
                                                [](GameEntity& e) { e.ReplaceSpeed(1.0f); }}),
                         [](const ::testing::TestParamInfo<Halt>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace crowd
