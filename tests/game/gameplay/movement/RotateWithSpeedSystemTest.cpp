/*
 * Spins one entity by hand-set frame times and checks the size, axis and sense of the turn.
 */
#include <gtest/gtest.h>

#include "game/gameplay/movement/RotateWithSpeedSystem.h"
#include "tests/game/gameplay/movement/MovementTestSupport.h"

namespace crowd {
namespace {

using engine::Quaternion;
using engine::Vector3;

TEST(RotateWithSpeedSystemTest, TheSpinTurnsAboutTheEntitysOwnAxesByRateTimesFrameTime) {
    Contexts contexts;
    test_support::FakeTimeService time;
    RotateWithSpeedSystem spin(contexts, time);
    GameEntity& entity = *contexts.game().CreateEntity();
    // Tips the entity's own y axis away from the world's. Upright, the two would coincide and a
    // spin about the wrong one would go unnoticed.
    const Quaternion lyingOnItsSide = engine::Euler(0.0f, 0.0f, 90.0f);
    entity.AddRotation(lyingOnItsSide);
    entity.AddRotateWithSpeed({0.0f, 90.0f, 0.0f});

    // 90 degrees per second over 0.5 s makes a turn of 45 degrees.
    time.deltaTime = 0.5f;
    test_support::RunPass({&spin});

    const Quaternion rotation = entity.rotation()->Value;
    EXPECT_NEAR(engine::Angle(rotation, lyingOnItsSide), 45.0f, test_support::kDegreesOfRounding);
    EXPECT_NEAR(engine::Distance(rotation * engine::kUp, lyingOnItsSide * engine::kUp), 0.0f, 1e-5f)
        << "the own y axis is the axis of the turn";
    // The angle check above would also accept a turn the other way. The spin multiplied on the
    // right is a turn in the entity's own frame, and this fixes its sign.
    EXPECT_NEAR(engine::Angle(rotation, lyingOnItsSide * engine::Euler(0.0f, 45.0f, 0.0f)), 0.0f,
                test_support::kDegreesOfRounding);

    // A frame without time must leave the rotation as it is.
    time.deltaTime = 0.0f;
    test_support::RunPass({&spin});
    EXPECT_NEAR(engine::Angle(entity.rotation()->Value, rotation), 0.0f, test_support::kDegreesOfRounding);
}

}  // namespace
}  // namespace crowd
