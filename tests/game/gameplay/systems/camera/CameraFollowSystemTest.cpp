#include "game/gameplay/systems/camera/CameraFollowSystem.h"

#include <gtest/gtest.h>

#include "game/gameplay/systems/camera/ConfigCameraSystem.h"
#include "game/gameplay/systems/camera/MoveCameraWithFollowersSystem.h"
#include "tests/game/gameplay/views/CameraTestSupport.h"
#include "tests/game/shell/services/ServiceFakes.h"

namespace crowd {
namespace {

class CameraFollowSystemTest : public ::testing::Test, protected test_support::CameraWorld {
protected:
    // A configured camera at `at` whose follow point lies 20 behind and 10 above the leader.
    GameEntity& Camera(const engine::Vector3& at) {
        GameEntity& camera = NewCamera();
        camera.AddCameraOffset(20.0f, 10.0f);
        camera.AddPosition(at);
        return camera;
    }

    void Follow() { follow.Execute(); }

    static void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
        EXPECT_NEAR(engine::Distance(actual, expected), 0.0f, 1e-3f)
            << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
    }

    test_support::FakeTimeService time;
    CameraFollowSystem follow{contexts, time};
};

TEST_F(CameraFollowSystemTest, EachPassClosesTenTimesTheSmoothedFrameTimeOfTheGap) {
    struct Case {
        float smoothedDeltaTime;
        float share;
    };
    // The leader at (10, 0, 50) puts the follow point at (10, 10, 30); the camera starts at the origin.
    const engine::Vector3 target{10.0f, 10.0f, 30.0f};
    for (const Case& c :
         {Case{0.0f, 0.0f}, Case{0.0167f, 0.167f}, Case{0.05f, 0.5f}, Case{0.1f, 1.0f}, Case{0.25f, 1.0f}}) {
        SCOPED_TRACE(c.smoothedDeltaTime);
        game.DestroyAllEntities();
        Leader({10.0f, 0.0f, 50.0f});
        GameEntity& camera = Camera({0.0f, 0.0f, 0.0f});
        time.smoothedDeltaTime = c.smoothedDeltaTime;
        time.deltaTime = 1.0f;  // the plain frame time plays no part

        Follow();

        ExpectNear(camera.position()->Value, target * c.share);
    }
}

TEST_F(CameraFollowSystemTest, WithoutALeaderOrACameraNothingMoves) {
    time.smoothedDeltaTime = 0.1f;
    GameEntity& camera = Camera({1.0f, 2.0f, 3.0f});
    Follow();
    ExpectNear(camera.position()->Value, {1.0f, 2.0f, 3.0f});

    camera.Destroy();
    Leader({10.0f, 0.0f, 50.0f});
    EXPECT_NO_THROW(Follow());
}

// The match start as the system list runs it: the reset has made the leader and the camera; the
// camera is configured and follows in the next pass, and the leader's first count moves it in
// the pass after.
TEST_F(CameraFollowSystemTest, TheConfiguredCameraFollowsThePlayersLeaderAsItsCrowdGrows) {
    ConfigCameraSystem configure{contexts, cameraView};
    MoveCameraWithFollowersSystem moveWithFollowers{contexts};
    const auto pass = [&] {
        for (ecs::IExecuteSystem* system :
             {static_cast<ecs::IExecuteSystem*>(&configure), static_cast<ecs::IExecuteSystem*>(&follow),
              static_cast<ecs::IExecuteSystem*>(&moveWithFollowers)})
            system->Execute();
    };
    GameEntity& leader = Leader({10.0f, 0.0f, 50.0f});
    GameEntity& camera = NewCamera();
    time.smoothedDeltaTime = 0.1f;

    pass();
    ExpectNear(camera.position()->Value, {10.0f, 17.4f, 50.0f - 18.3f});  // the scene's offset
    const engine::Quaternion facing = camera.rotation()->Value;

    leader.AddFollowersCounter(0);
    leader.ReplacePosition({-5.0f, 0.0f, 20.0f});
    pass();
    pass();
    ExpectNear(camera.position()->Value, {-5.0f, 17.4f, 20.0f - 18.3f});

    leader.ReplaceFollowersCounter(50);
    pass();
    pass();
    ExpectNear(camera.position()->Value, {-5.0f, 21.7f, 20.0f - 23.35f});
    EXPECT_EQ(camera.rotation()->Value, facing) << "the camera keeps the way it faced when configured";
}

}  // namespace
}  // namespace crowd
