/*
 * Checks scene objects on their own terms: the link to an entity, the search for components, the
 * layer range and destruction. The fixture gives the tests an empty scene inside an engine, since
 * destruction there is completed by running a frame. The last test uses objects outside a scene,
 * where it takes effect at the call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ecs/Context.h"
#include "platform/ecs/EcsError.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Renderer.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class SceneObjectTest : public ::testing::Test {
protected:
    Engine engine{test_support::TestSettings()};
    Scene& scene = engine.scenes().CreateScene("Test");
};

TEST_F(SceneObjectTest, HoldsTheLinkToItsEntity) {
    ecs::Context<ecs::Entity> context(0, 0, ecs::ContextInfo{"Game", {}, {}});
    ecs::Entity& entity = *context.CreateEntity();
    SceneObject& object = scene.CreateObject("character");
    object.entityLink().Link(entity);
    EXPECT_EQ(object.entityLink().entity(), &entity);
    EXPECT_TRUE(entity.isRetainedBy(&object.entityLink()));
    // A link that is already set refuses another, even to the same entity.
    EXPECT_THROW(object.entityLink().Link(entity), ecs::EcsError);

    // Destroying a still-linked object lets go of the entity.
    object.Destroy();
    // The frame is needed: the object belongs to a scene, so it is not gone when Destroy returns.
    engine.RunFrame();
    EXPECT_EQ(entity.retainCount(), 1);  // the context's own hold
}

TEST_F(SceneObjectTest, FindsComponentsAcrossTheScene) {
    SceneObject& shown = scene.CreateObject("shown");
    SceneObject& hidden = scene.CreateObject("hidden");
    hidden.SetActive(false);
    Renderer& first = shown.AddComponent<Renderer>();
    Renderer& nested = scene.CreateObject("child", &shown).AddComponent<Renderer>();
    Renderer& inactive = hidden.AddComponent<Renderer>();
    std::vector<Renderer*> found;
    scene.FindComponents(found);
    // A parent comes before its child, and the inactive object is left out unless the second
    // argument asks for it.
    EXPECT_THAT(found, ElementsAre(&first, &nested));
    found.clear();
    scene.FindComponents(found, true);
    EXPECT_THAT(found, ElementsAre(&first, &nested, &inactive));
}

TEST_F(SceneObjectTest, KeepsLayersInRangeAndPerObject) {
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child", &parent);
    parent.layer(21);
    EXPECT_EQ(child.layer(), 0);
    EXPECT_THROW(parent.layer(32), std::out_of_range);
    EXPECT_THROW(parent.layer(-1), std::out_of_range);
    // Layers run from 0 to 31, and a refused value leaves the earlier one in place.
    EXPECT_EQ(parent.layer(), 21);
}

TEST_F(SceneObjectTest, ObjectsOutsideASceneGoAtOnceWhenDestroyed) {
    SceneObject root("root");
    auto owned = std::make_unique<SceneObject>("child");
    // Taken before the pointer is moved. The object itself stays where it is, owned by root from
    // then on, until Destroy ends it and this reference with it.
    SceneObject& child = *owned;
    root.AddChild(std::move(owned));
    Renderer& renderer = root.AddComponent<Renderer>();
    renderer.Destroy();
    child.Destroy();
    EXPECT_EQ(root.componentCount(), 0u);
    EXPECT_EQ(root.childCount(), 0u);
}

}  // namespace
}  // namespace engine
