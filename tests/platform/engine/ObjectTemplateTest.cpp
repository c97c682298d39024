/*
 * Creates objects from templates in the test assets and checks what the copies share and what they
 * own. A copy gets its own objects and components, with inner references redirected into it, and
 * takes over the template's active flag and layer. Renderers made from one template start with the
 * same shared material; asking a renderer for its material gives it an instance that can change
 * alone.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Renderer.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "tests/platform/engine/StandInScripts.h"

namespace engine {
namespace {

using test_support::StandInSpawner;
using test_support::StandInView;

class ObjectTemplateTest : public ::testing::Test {
protected:
    // The members are ready before this body runs, and no test has loaded a template yet, so
    // component types named in the asset files are known in time.
    ObjectTemplateTest() { test_support::RegisterStandIns(engine.componentTypes()); }

    Engine engine{test_support::TestSettings()};
    // Must stay below engine: members are initialised in the order of declaration, and this one
    // calls into the engine.
    Scene& scene = engine.scenes().CreateScene("Test");
};

TEST_F(ObjectTemplateTest, CopiesAreIndependentAndKeepTheTemplatesActiveFlag) {
    const ObjectTemplate* character = engine.resources().LoadTemplate("Character");
    ASSERT_NE(character, nullptr);
    EXPECT_FALSE(character->active());
    SceneObject& first = scene.Instantiate(*character);
    SceneObject& second = scene.Instantiate(*character);

    EXPECT_FALSE(first.activeSelf());
    EXPECT_EQ(first.layer(), 21);
    EXPECT_NE(&first, &second);
    // References inside a copy point into that copy.
    EXPECT_EQ(first.GetComponent<StandInView>()->renderer, first.Find("Body")->GetComponent<Renderer>());
    EXPECT_EQ(second.GetComponent<StandInView>()->renderer, second.Find("Body")->GetComponent<Renderer>());

    const SceneObject& prop = scene.Instantiate(*engine.resources().LoadTemplate("Prop"), &first);
    // activeSelf is the object's own flag, so it is true although the parent is inactive.
    EXPECT_TRUE(prop.activeSelf());
    EXPECT_EQ(prop.parent(), &first);
    EXPECT_EQ(prop.transform().localPosition(), Vector3(0.0f, 1.0f, 0.0f));
}

TEST_F(ObjectTemplateTest, ATemplateMayNameItself) {
    const ObjectTemplate* spawner = engine.resources().LoadTemplate("Spawner");
    ASSERT_NE(spawner, nullptr);
    // A reference to a template stays on the template and is not redirected into the copy. Equal
    // pointers also show that naming itself did not produce a second template.
    EXPECT_EQ(scene.Instantiate(*spawner).GetComponent<StandInSpawner>()->spawned, spawner);
}

TEST_F(ObjectTemplateTest, AMissingTemplateIsNone) {
    EXPECT_EQ(engine.resources().LoadTemplate("Nothing"), nullptr);
}

TEST_F(ObjectTemplateTest, EachRendererHandsOutItsOwnMaterial) {
    const ObjectTemplate& character = *engine.resources().LoadTemplate("Character");
    Renderer& first = *scene.Instantiate(character).Find("Body")->GetComponent<Renderer>();
    Renderer& second = *scene.Instantiate(character).Find("Body")->GetComponent<Renderer>();
    Material* shared = engine.resources().LoadMaterial("Red");
    ASSERT_EQ(first.sharedMaterial(), shared);

    Material* own = first.material();
    // Red turns green in this instance only; the shared material and the second renderer's
    // instance must stay red.
    own->color(Color{0.0f, 1.0f, 0.0f, 1.0f});
    EXPECT_NE(own, shared);
    EXPECT_EQ(first.material(), own);
    EXPECT_EQ(shared->color(), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(second.material()->color(), (Color{1.0f, 0.0f, 0.0f, 1.0f}));

    // Drawing with another material: the instance becomes a copy of it on the next read and
    // stays the same object, so a pointer taken earlier stays valid.
    Material* glass = engine.resources().LoadMaterial("Glass");
    first.material(glass);
    EXPECT_EQ(first.sharedMaterial(), glass);
    EXPECT_EQ(first.material(), own);
    EXPECT_TRUE(own->shader().isTransparent());
    // The green set earlier is lost, since the instance takes over the colour of the new material
    // along with its shader.
    EXPECT_EQ(own->color(), glass->color());

    // The copy works in one direction: changing the instance must leave glass transparent.
    own->shader(*Shader::Find("Diffuse"));
    EXPECT_TRUE(glass->shader().isTransparent());
}

}  // namespace
}  // namespace engine
