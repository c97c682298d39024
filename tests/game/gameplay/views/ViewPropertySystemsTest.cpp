/*
 * Checks three systems that copy a value from an entity to its scene object, material or animator.
 * Each test adds the value and its target to the shared entity, runs a pass, then replaces the
 * value and runs another, so both the first value and a later change have to arrive.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/gameplay/views/AnimSpeedMultiplierSystem.h"
#include "game/gameplay/views/ChangeColorSystem.h"
#include "game/gameplay/views/LayerSystem.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "tests/game/gameplay/views/ViewTestSupport.h"

// The systems that push one entity value into the engine part that the entity holds.
namespace crowd {
namespace {

class ViewPropertySystemsTest : public ::testing::Test, protected test_support::ViewTest {
protected:
    GameEntity* entity = game.CreateEntity();
};

TEST_F(ViewPropertySystemsTest, TheLayerReachesTheRootObjectOnly) {
    engine::SceneObject root("Root");
    engine::SceneObject& child = root.AddChild(std::make_unique<engine::SceneObject>("Child"));
    // A layer unlike 0, 14 and 15, so a value spread to the children would show.
    child.layer(3);
    LayerSystem system(contexts);

    // The value comes before its target here: the first pass has nowhere to write, and adding the
    // view must be enough to bring the waiting 14 through.
    entity->AddLayer(14);
    test_support::RunPass({&system});
    EXPECT_EQ(root.layer(), 0) << "no object yet";

    entity->AddObjectView(&root);
    test_support::RunPass({&system});
    EXPECT_EQ(root.layer(), 14);
    EXPECT_EQ(child.layer(), 3);

    entity->ReplaceLayer(15);
    test_support::RunPass({&system});
    EXPECT_EQ(root.layer(), 15);
}

TEST_F(ViewPropertySystemsTest, TheColourReachesTheEntitysMaterial) {
    engine::Material material("Body", *engine::Shader::Find("Diffuse"));
    ChangeColorSystem system(contexts);
    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    // The alpha differs from red's as well, so the fourth channel is checked along with the
    // others.
    const engine::Color blue{0.0f, 0.0f, 1.0f, 0.5f};

    entity->AddColor(red);
    entity->AddMaterial(&material);
    test_support::RunPass({&system});
    EXPECT_EQ(material.GetColor("_Color"), red);

    entity->ReplaceColor(blue);
    test_support::RunPass({&system});
    EXPECT_EQ(material.GetColor("_Color"), blue);
}

TEST_F(ViewPropertySystemsTest, TheSpeedMultiplierReachesTheAnimatorsSpeed) {
    engine::SceneObject object("Character");
    auto& animator = object.AddComponent<engine::Animator>();
    // The multiplier goes into the animator parameter of this name. It starts at 1, which neither
    // expected value equals, so a pass that wrote nothing would fail.
    animator.AddParameter("Speed", 1.0f);
    AnimSpeedMultiplierSystem system(contexts);

    entity->AddAnimator(&animator);
    entity->AddAnimSpeedMultiplier(2.0f);
    test_support::RunPass({&system});
    EXPECT_EQ(animator.GetFloat("Speed"), 2.0f);

    entity->ReplaceAnimSpeedMultiplier(0.5f);
    test_support::RunPass({&system});
    EXPECT_EQ(animator.GetFloat("Speed"), 0.5f);
}

}  // namespace
}  // namespace crowd
