/*
 * Runs ConfigCameraSystem by hand on freshly made camera entities and checks what they hold
 * afterwards. The link is read both ways, from the scene object to the entity and back through the
 * object view and the transform. One test also runs DestroyCameraSystem between two cameras, since
 * the scene object stays in use after the entity bound to it is gone.
 */
#include "game/gameplay/systems/camera/ConfigCameraSystem.h"

#include <gtest/gtest.h>

#include "game/gameplay/systems/reset/DestroyCameraSystem.h"
#include "platform/engine/SceneObject.h"
#include "tests/game/gameplay/views/CameraTestSupport.h"

namespace crowd {
namespace {

class ConfigCameraSystemTest : public ::testing::Test, protected test_support::CameraWorld {
protected:
    void Run() { static_cast<ecs::IExecuteSystem&>(system).Execute(); }

    // Where the camera object of the demo city stands and how it faces.
    const engine::Vector3 cityPosition{0.0f, 17.4f, -35.3f};
    const engine::Quaternion cityRotation = engine::Euler(43.6f, 0.0f, 0.0f);  // degrees

    // The CameraWorld base is constructed before this member, so contexts and cameraView exist
    // when the system takes them.
    ConfigCameraSystem system{contexts, cameraView};
};

TEST_F(ConfigCameraSystemTest, BindsTheCameraObjectWhereItStandsAndAsItFaces) {
    Leader({10.0f, 0.0f, 50.0f});
    GameEntity& camera = NewCamera();

    Run();

    EXPECT_EQ(cameraObject.entityLink().entity(), &camera);
    ASSERT_TRUE(camera.hasObjectView());
    EXPECT_EQ(camera.objectView()->SceneObject, &cameraObject);
    EXPECT_EQ(camera.transform()->Value, &cameraObject.transform());
    EXPECT_TRUE(camera.hasCameraOffset());
    ASSERT_TRUE(camera.hasPosition() && camera.hasRotation());
    EXPECT_NEAR(engine::Distance(camera.position()->Value, cityPosition), 0.0f, 1e-4f);
    // The copy must equal the object's own rotation, while the next check allows a tolerance
    // because cityRotation is computed from Euler angles.
    EXPECT_EQ(camera.rotation()->Value, cameraObject.transform().rotation());
    EXPECT_NEAR(engine::Angle(camera.rotation()->Value, cityRotation), 0.0f, 0.1f);
}

TEST_F(ConfigCameraSystemTest, OnlyTheFirstCameraOfABatchIsBound) {
    GameEntity& first = NewCamera();
    GameEntity& second = NewCamera();

    Run();

    EXPECT_EQ(cameraObject.entityLink().entity(), &first);
    EXPECT_TRUE(first.hasPosition());
    EXPECT_FALSE(second.hasCameraOffset() || second.hasObjectView() || second.hasPosition());
}

TEST_F(ConfigCameraSystemTest, TheNextMatchsCameraStartsWhereThePreviousMatchLeftTheObject) {
    NewCamera();
    Run();
    const engine::Vector3 leftAt{4.0f, 20.0f, 12.0f};
    // Moving the object off its city position makes a return to the starting place show up as a
    // failure.
    cameraObject.transform().position(leftAt);
    DestroyCameraSystem reset{contexts};
    game.CreateEntity()->isResetGame(true);
    // Reset runs before the next camera is made, so that the first match's camera is the one it
    // finds.
    static_cast<ecs::IExecuteSystem&>(reset).Execute();
    GameEntity& next = NewCamera();

    Run();

    EXPECT_EQ(cameraObject.entityLink().entity(), &next);
    EXPECT_EQ(next.position()->Value, leftAt);
    EXPECT_EQ(next.rotation()->Value, cameraObject.transform().rotation());
}

}  // namespace
}  // namespace crowd
