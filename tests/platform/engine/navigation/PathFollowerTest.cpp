/*
 * Drives a path follower frame by frame and checks when a request is carried out and when the end
 * of a walk is told. A request stays in progress until the next frame, which first finishes the
 * walk in hand and then sets out the new route. The fixture's follower counts its arrivals, so the
 * tests can tell one call from several.
 */
#include "platform/engine/navigation/PathFollower.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/navigation/NavigationArea.h"

namespace engine {
namespace {

// Counts the ends of its walks.
class CountingFollower final : public PathFollower {
public:
    int reached = 0;

protected:
    void OnTargetReached() override { ++reached; }
};

// Open ground 20 x 20; a follower at (5, 0, 5) that walks 2 units a frame.
class PathFollowerTest : public ::testing::Test {
protected:
    PathFollowerTest() {
        SceneObject& ground = _scene.CreateObject("Ground");
        ground.transform().position({10.0f, 0.0f, 10.0f});
        ground.AddComponent<NavigationArea>().size({20.0f, 0.0f, 20.0f});
        // At 60 frames a second this is 2 units a frame, so the walks of 1 unit below each end
        // within a single frame.
        follower.speed(120.0f);
    }

    static CountingFollower& MakeFollower(Scene& scene) {
        SceneObject& walker = scene.CreateObject("Walker");
        walker.transform().position({5.0f, 0.0f, 5.0f});
        return walker.AddComponent<CountingFollower>();
    }

    // Initialised in this order, each from the one before, and all ahead of the constructor's
    // body, which already uses the scene and the follower.
    Engine _engine;
    Scene& _scene = _engine.scenes().CreateScene("Town");
    CountingFollower& follower = MakeFollower(_scene);
};

TEST_F(PathFollowerTest, ARequestIsInProgressUntilTheNextUpdateAndCanBeCancelled) {
    follower.SearchPath({8.0f, 0.0f, 5.0f});
    EXPECT_FALSE(follower.requester().isDone());
    follower.requester().CancelCurrentPathRequest();
    EXPECT_TRUE(follower.requester().isDone());
    _engine.RunFrame();
    EXPECT_FALSE(follower.hasPath());

    follower.SearchPath({8.0f, 0.0f, 5.0f});
    _engine.RunFrame();
    EXPECT_TRUE(follower.requester().isDone());
    EXPECT_TRUE(follower.hasPath());
}

TEST_F(PathFollowerTest, TheEndOfEachWalkIsToldOnceBeforeTheNextRequestIsCarriedOut) {
    follower.SearchPath({6.0f, 0.0f, 5.0f});
    _engine.RunFrame();  // the route is set out
    EXPECT_EQ(follower.reached, 0);
    follower.SearchPath({6.0f, 0.0f, 6.0f});  // in progress when the walk ends
    _engine.RunFrame();                       // arrives at (6, 0, 5)
    EXPECT_EQ(follower.reached, 1);
    EXPECT_TRUE(follower.hasPath());  // then the next route was set out
    _engine.RunFrame();
    EXPECT_EQ(follower.reached, 2);
    EXPECT_NEAR(follower.position().z, 6.0f, 1e-4f);
    // Idle frames after the last arrival must not tell it again.
    for (int i = 0; i < 5; ++i)
        _engine.RunFrame();
    EXPECT_EQ(follower.reached, 2);
}

}  // namespace
}  // namespace engine
