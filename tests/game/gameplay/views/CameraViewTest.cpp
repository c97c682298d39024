/*
 * Tests the binding between a camera entity and the camera object read from the demo city.
 * InitView writes the transform and offset into the entity and registers the view for the entity's
 * destruction. Either side may go first, so one test destroys the entity and another the object,
 * and the remaining side must drop its reference. The last tests damage the component list and
 * expect loading to refuse it.
 */
#include "game/gameplay/views/CameraView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/ecs/GameEventSystems.h"
#include "platform/engine/DataError.h"
#include "tests/game/gameplay/views/CameraTestSupport.h"

namespace crowd {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class CameraViewTest : public ::testing::Test, protected test_support::CameraWorld {
protected:
    // Binds the view to `entity` and links the camera object, as the camera's configuration does.
    void Bind(GameEntity& entity) {
        // Both steps are needed for the teardown tests: InitView registers the listener, and Link
        // creates the link that the listener later releases.
        cameraView.InitView(contexts, entity);
        cameraObject.entityLink().Link(entity);
    }

    // A test sets isDestroyed first and then calls this, because the listeners are notified when
    // the event systems execute.
    void DeliverEvents() { static_cast<ecs::IExecuteSystem&>(events).Execute(); }

    GameEventSystems events{contexts};
};

TEST_F(CameraViewTest, TheCityCameraPutsItsTransformAndSceneOffsetIntoTheEntity) {
    GameEntity& camera = NewCamera();

    cameraView.InitView(contexts, camera);

    ASSERT_TRUE(camera.hasTransform());
    EXPECT_EQ(camera.transform()->Value, &cameraObject.transform());
    ASSERT_TRUE(camera.hasCameraOffset());
    EXPECT_FLOAT_EQ(camera.cameraOffset()->Distance, 18.3f);
    EXPECT_FLOAT_EQ(camera.cameraOffset()->Height, 17.4f);
    ASSERT_TRUE(camera.hasDestroyedListener());
    EXPECT_THAT(*camera.destroyedListener()->value, ElementsAre(&cameraView));
}

TEST_F(CameraViewTest, ADestroyedCameraEntityLetsGoOfTheCameraObject) {
    GameEntity& camera = NewCamera();
    Bind(camera);

    camera.isDestroyed(true);
    DeliverEvents();

    EXPECT_FALSE(cameraObject.entityLink().isLinked());
}

TEST_F(CameraViewTest, ACameraObjectThatGoesFirstIsNoLongerCalledByItsEntity) {
    GameEntity& camera = NewCamera();
    Bind(camera);

    // Destruction takes two steps: Destroy requests it and DestroyPending carries it out. By then
    // the view must have removed itself as listener, or the delivery below would call an object
    // that is gone.
    cameraObject.Destroy();
    scene.DestroyPending();
    camera.isDestroyed(true);
    DeliverEvents();

    EXPECT_FALSE(camera.hasDestroyedListener());
}

TEST_F(CameraViewTest, ACameraListMissingTheTransformOrTheOffsetIsRefused) {
    for (const std::string missing : {"TransformViewComponent", "CameraOffsetViewComponent"}) {
        SCOPED_TRACE(missing);
        // A new copy of the description for each round keeps the other required component in
        // place, so just one is missing at a time.
        nlohmann::json object = test_support::CityCameraJson();
        nlohmann::json& list = test_support::CameraViewFields(object)["_viewComponents"];
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const nlohmann::json& entry) { return entry["component"] == missing; }),
                   list.end());
        try {
            Add(object);
            // FAIL returns from the test, so it is reached only when Add did not throw. An
            // exception of another type is not caught here and fails the test as well.
            FAIL() << "the camera was accepted";
        } catch (const engine::DataError& error) {
            // The message has to name the object, the field and the missing component, so that the
            // faulty scene entry can be found.
            EXPECT_THAT(error.what(), HasSubstr("Camera"));
            EXPECT_THAT(error.what(), HasSubstr("_viewComponents"));
            EXPECT_THAT(error.what(), HasSubstr(missing));
        }
    }
}

TEST_F(CameraViewTest, EveryEntryOfTheCameraListMustBeAViewComponent) {
    nlohmann::json object = test_support::CityCameraJson();
    // The list is otherwise complete, so the null entry is the sole reason for the refusal.
    test_support::CameraViewFields(object)["_viewComponents"].push_back(nullptr);

    EXPECT_THROW(Add(object), engine::DataError);
}

}  // namespace
}  // namespace crowd
