/*
 * Drives the system that gives a character entity a pooled scene object. The fixture fills a pool
 * of two through the scene signal, and the tests then run passes over flagged entities. They
 * follow the copy from the pool to the entity: it is activated, linked, and its components are
 * written into the entity. The last test adds the other view systems to show how values set
 * beforehand reach the object one pass later.
 */
#include "game/gameplay/views/AddCharViewSystem.h"

#include <gtest/gtest.h>

#include "game/gameplay/views/AnimSpeedMultiplierSystem.h"
#include "game/gameplay/views/ChangeColorSystem.h"
#include "game/gameplay/views/ChangeViewSystem.h"
#include "game/gameplay/views/CharPool.h"
#include "game/gameplay/views/LayerSystem.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Renderer.h"
#include "tests/game/gameplay/views/ViewTestSupport.h"

namespace crowd {
namespace {

class AddCharViewSystemTest : public ::testing::Test, protected test_support::ViewTest {
protected:
    // The body runs after the members are built, so the pool is already listening when the end of
    // a scene change is signalled. That signal puts two hidden copies into the scene, which is why
    // scene.root(0) exists in the tests below.
    AddCharViewSystemTest() { bus.FireSceneChange(false); }

    // The bus is declared before the pool that listens to it, so it also outlives the pool.
    test_support::SceneSignalBus bus;
    CharPool pool{PoolSettings{"Character", 2}, bus, engine.resources(), engine.scenes()};
    AddCharViewSystem system{contexts, pool};
};

TEST_F(AddCharViewSystemTest, ShowsTheNextPooledCharacterAndLinksItToTheEntity) {
    GameEntity* entity = game.CreateEntity();
    entity->isCharView(true);
    test_support::RunPass({&system});

    engine::SceneObject& object = scene.root(0);
    ASSERT_TRUE(entity->hasObjectView());
    EXPECT_EQ(entity->objectView()->SceneObject, &object);
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(object.entityLink().entity(), entity);
    // The view's components filled the entity.
    auto* renderer = object.Find("Body")->GetComponent<engine::Renderer>();
    EXPECT_EQ(entity->transform()->Value, &object.transform());
    EXPECT_EQ(entity->animator()->Value, object.GetComponent<engine::Animator>());
    EXPECT_EQ(entity->renderer()->Value, renderer);
    EXPECT_EQ(entity->material()->Value, renderer->material()) << "the renderer's own instance";
    // The entity must hold a material apart from the loaded asset; otherwise colouring one
    // character would recolour others that use the same asset.
    EXPECT_NE(entity->material()->Value, engine.resources().LoadMaterial("Red"));
    EXPECT_EQ(entity->charViewConfig()->ViewItems.size(), 2u);
}

TEST_F(AddCharViewSystemTest, LeavesEntitiesThatShowAnObjectAlready) {
    engine::SceneObject other("Other");
    GameEntity* entity = game.CreateEntity();
    entity->AddObjectView(&other);
    entity->isCharView(true);
    test_support::RunPass({&system});

    EXPECT_EQ(entity->objectView()->SceneObject, &other);
    // The first pooled copy is still hidden, so the flag alone does not bring up a second object
    // for an entity that has one.
    EXPECT_FALSE(scene.root(0).activeSelf());
}

// What a view puts in reaches the scene object through the view systems of the next pass.
TEST_F(AddCharViewSystemTest, TheNextPassDressesColoursAndPlacesTheCharacter) {
    LayerSystem layers(contexts);
    ChangeColorSystem colours(contexts);
    ChangeViewSystem views(contexts);
    AnimSpeedMultiplierSystem animations(contexts);
    GameEntity* entity = game.CreateEntity();
    entity->AddLayer(14);
    entity->AddColor(engine::Color{0.0f, 1.0f, 0.0f, 1.0f});
    entity->AddViewType(CharViewType::Regular1);
    entity->AddAnimSpeedMultiplier(2.0f);
    entity->isCharView(true);

    // The adding system runs last. In the first pass the other four run before the entity has an
    // object, and in the second they find the object's components and apply the layer, colour,
    // variant and speed.
    const auto pass = [&] { test_support::RunPass({&layers, &colours, &views, &animations, &system}); };
    pass();
    pass();

    engine::SceneObject& object = scene.root(0);
    EXPECT_EQ(object.layer(), 14);
    EXPECT_TRUE(object.Find("Hat")->activeSelf());
    EXPECT_FALSE(object.Find("Cap")->activeSelf());
    // The variant sets the shared material to the loaded asset, while the green colour goes into
    // the entity's own material.
    EXPECT_EQ(entity->renderer()->Value->sharedMaterial(), engine.resources().LoadMaterial("Red"));
    EXPECT_EQ(entity->material()->Value->color(), (engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(object.GetComponent<engine::Animator>()->GetFloat("Speed"), 2.0f);
}

}  // namespace
}  // namespace crowd
