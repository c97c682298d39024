/*
 * Feeds chosen stick axes to one system and checks what it writes to the player's leader:
 * direction, speed, look-at point and its pace, plus one debug line. The fixture owns the
 * contexts, the settings and the system, and a test sets the axes before it runs a pass. One test
 * runs the look-at feature right after the system, so the point is consumed and the turn can be
 * followed to its end. Debug lines sit in static state, so they are cleared before they are
 * counted.
 */
#include <gtest/gtest.h>

#include "game/gameplay/movement/ApplyInputSystem.h"
#include "game/gameplay/movement/LookAtFeature.h"
#include "game/shell/settings/Settings.h"
#include "platform/engine/DebugDraw.h"
#include "tests/game/gameplay/movement/MovementTestSupport.h"

// The stick as the player's leader feels it: a run direction, the player speed and a point ahead
// to turn to.
namespace crowd {
namespace {

using engine::Vector3;

// Differs from the speed of 0 that the leader starts with, so a write of the speed shows.
constexpr float kPlayerSpeed = 7.0f;
// Off the origin on x and z, so a look-at point or line computed without the leader's position
// would miss.
const Vector3 kStart{2.0f, 0.0f, -1.0f};

// Compares by distance, because a point built from a normalised diagonal carries rounding in its
// components.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(engine::Distance(actual, expected), 0.0f, 1e-4f)
        << actual.x << ", " << actual.y << ", " << actual.z;
}

class ApplyInputSystemTest : public ::testing::Test {
protected:
    // The line list is static, so lines left by an earlier test would spoil the counts. Members
    // are built before this body runs, so `apply` already exists when the speed is set.
    ApplyInputSystemTest() {
        engine::DebugDraw::Clear();
        settings.PlayerSpeed = kPlayerSpeed;
    }

    // The player's leader as its template makes it: standing, facing along +z.
    GameEntity& MakeLeader() {
        GameEntity& leader = *contexts.game().CreateEntity();
        leader.isPlayer(true);
        leader.AddPosition(kStart);
        leader.AddRotation(engine::kIdentity);
        leader.AddSpeed(0.0f);
        leader.AddDirection(Vector3(0.0f));
        return leader;
    }

    // Replacing works both for the first write, when the axes do not exist yet, and for later
    // ones.
    void Stick(float horizontal, float vertical) {
        contexts.input().ReplaceHorizontalAxis(horizontal);
        contexts.input().ReplaceVerticalAxis(vertical);
    }

    // The order matters: `apply` is constructed from the two members above it.
    Contexts contexts;
    CrowdSettings settings;
    ApplyInputSystem apply{contexts, settings};
};

TEST_F(ApplyInputSystemTest, AnyDeflectionRunsAtPlayerSpeedAndLooksFiveUnitsAheadAlongTheStick) {
    // The offset is the stick direction normalised and scaled to 5. For (-1, 1) the length is
    // 1.41421, so each component becomes 5 / 1.41421 = 3.5355. A deflection of 0.1 gives the full
    // 5 as well.
    const struct {
        float horizontal;
        float vertical;
        Vector3 lookOffset;
    } cases[] = {
        {0.1f, 0.0f, {5.0f, 0.0f, 0.0f}},
        {-1.0f, 1.0f, {-3.5355339f, 0.0f, 3.5355339f}},
        {0.0f, -0.5f, {0.0f, 0.0f, -5.0f}},
    };
    GameEntity& leader = MakeLeader();
    for (const auto& stick : cases) {
        SCOPED_TRACE(::testing::Message() << stick.horizontal << ", " << stick.vertical);
        // Needed in each round, since the check below expects exactly one line from this pass.
        engine::DebugDraw::Clear();
        Stick(stick.horizontal, stick.vertical);
        test_support::RunPass({&apply});

        EXPECT_EQ(leader.direction()->Value, Vector3(stick.horizontal, 0.0f, stick.vertical))
            << "not normalised";
        ExpectNear(leader.lookAtPosition()->Value, kStart + stick.lookOffset);
        EXPECT_EQ(leader.speed()->Value, kPlayerSpeed);
        EXPECT_EQ(leader.lerpLookAt()->Speed, 50.0f);
        ASSERT_EQ(engine::DebugDraw::lines().size(), 1u);
        const engine::DebugDraw::Line& line = engine::DebugDraw::lines().front();
        EXPECT_EQ(line.start, kStart);
        // The line is twice as long as the look-at offset: in the first case it runs from (2, 0,
        // -1) to (12, 0, -1).
        ExpectNear(line.end, kStart + 2.0f * stick.lookOffset);
        EXPECT_EQ(line.color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    }
}

TEST_F(ApplyInputSystemTest, AStickAtRestFromTheStartLeavesTheLeaderStanding) {
    GameEntity& leader = MakeLeader();
    Stick(0.0f, 0.0f);
    for (int pass = 0; pass < 3; ++pass)
        test_support::RunPass({&apply});

    EXPECT_EQ(leader.speed()->Value, 0.0f);
    EXPECT_EQ(leader.direction()->Value, Vector3(0.0f));
    EXPECT_FALSE(leader.hasLookAtPosition());
    EXPECT_FALSE(leader.hasLerpLookAt());
}

TEST_F(ApplyInputSystemTest, AReleasedStickKeepsTheLeaderRunningAndLetsItsTurnFinish) {
    test_support::FakeTimeService time;
    // At a pace of 50 this frame advances the turn by 50 * 0.015625 = 0.78125. One pass leaves it
    // unfinished, and the second goes past 1 and ends it.
    time.deltaTime = 0.015625f;
    LookAtFeature lookAt(contexts, time);
    GameEntity& leader = MakeLeader();

    Stick(1.0f, 0.0f);
    // The order matters: `apply` writes the point first, and `lookAt` consumes it in the same
    // pass.
    test_support::RunPass({&apply, &lookAt});
    ASSERT_TRUE(leader.hasLerpLookAtProgress()) << "the turn to the right is under way";

    Stick(0.0f, 0.0f);
    // The second round shows that nothing changes any more once the turn is over.
    for (int pass = 0; pass < 2; ++pass) {
        engine::DebugDraw::Clear();
        test_support::RunPass({&apply, &lookAt});
        EXPECT_EQ(leader.direction()->Value, Vector3(1.0f, 0.0f, 0.0f));
        EXPECT_EQ(leader.speed()->Value, kPlayerSpeed);
        EXPECT_FALSE(leader.hasLookAtPosition()) << "no new point";
        EXPECT_FALSE(leader.hasLerpLookAtProgress()) << "the turn ended in the first pass without input";
        EXPECT_NEAR(engine::Angle(leader.rotation()->Value, engine::Euler(0.0f, 90.0f, 0.0f)), 0.0f,
                    test_support::kDegreesOfRounding);
        ASSERT_EQ(engine::DebugDraw::lines().size(), 1u);
        // The line keeps the last direction.
        ExpectNear(engine::DebugDraw::lines().front().end, kStart + Vector3(10.0f, 0.0f, 0.0f));
    }
}

TEST_F(ApplyInputSystemTest, WithoutALeaderNothingIsWrittenOrDrawn) {
    // Has a position but no player mark, so it would show if the system wrote to just any entity
    // with a position.
    GameEntity& bystander = *contexts.game().CreateEntity();
    bystander.AddPosition(kStart);
    test_support::RunPass({&apply});  // the axes have not been made yet: a stick at rest
    Stick(1.0f, 1.0f);
    test_support::RunPass({&apply});

    EXPECT_TRUE(engine::DebugDraw::lines().empty());
    EXPECT_FALSE(bystander.hasDirection());
    EXPECT_FALSE(bystander.hasLookAtPosition());
}

}  // namespace
}  // namespace crowd
