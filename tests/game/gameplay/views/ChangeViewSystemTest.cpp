/*
 * Checks how an entity's view type selects body parts and a material from a list of variants. The
 * fixture builds a body with three parts and gives the entity the variant list and the renderer.
 * Dress then sets a type and runs one pass, after which the tests read the parts' active flags and
 * the renderer's shared material.
 */
#include "game/gameplay/views/ChangeViewSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "tests/game/gameplay/views/ViewTestSupport.h"
#include "tests/game/shell/logging/ConsoleCapture.h"

namespace crowd {
namespace {

// A character with body parts cap, hat and scarf, and the variants Thief (cap), Baker (hat, then
// a second Baker item with the scarf) and Police (cap and scarf).
class ChangeViewSystemTest : public ::testing::Test, protected test_support::ViewTest {
protected:
    // The body runs after all members are initialised, so it can use the entity and the items
    // although they are declared last.
    ChangeViewSystemTest() {
        body.AddChild(std::make_unique<engine::SceneObject>("Cap"));
        body.AddChild(std::make_unique<engine::SceneObject>("Hat"));
        body.AddChild(std::make_unique<engine::SceneObject>("Scarf"));
        renderer.sharedMaterial(&original);
        // The two Baker items differ in part and material, so picking the second, or merging both,
        // would show up in either check. The list is filled before it is handed over as a span,
        // because a span does not own its elements and does not follow later growth of the vector.
        items = {{CharViewType::Thief, {cap()}, &thief},
                 {CharViewType::Baker, {hat()}, &baker},
                 {CharViewType::Baker, {scarf()}, &thief},
                 {CharViewType::Police, {cap(), scarf()}, &police}};
        entity->AddCharViewConfig(std::span<const ViewConfItem>(items));
        entity->AddRenderer(&renderer);
    }

    engine::SceneObject* cap() const { return body.Find("Cap"); }
    engine::SceneObject* hat() const { return body.Find("Hat"); }
    engine::SceneObject* scarf() const { return body.Find("Scarf"); }
    std::vector<bool> Shown() const {
        return {cap()->activeSelf(), hat()->activeSelf(), scarf()->activeSelf()};
    }

    void Dress(CharViewType type) {
        entity->ReplaceViewType(type);
        test_support::RunPass({&system});
    }

    // The materials below are constructed from this shader, so it has to be declared before them.
    const engine::Shader& shader = *engine::Shader::Find("Diffuse");
    engine::Material original{"Original", shader}, thief{"Thief", shader}, baker{"Baker", shader},
        police{"Police", shader};
    engine::SceneObject body{"Body"};
    engine::Renderer& renderer = body.AddComponent<engine::Renderer>();
    std::vector<ViewConfItem> items;
    GameEntity* entity = game.CreateEntity();
    ChangeViewSystem system{contexts};
};

TEST_F(ChangeViewSystemTest, ShowsTheFirstVariantOfTheTypeAndHidesEveryOtherPart) {
    struct Case {
        CharViewType type;
        std::vector<bool> shown;  // cap, hat, scarf
        const engine::Material* material;
    };
    // The cases run in turn on one entity, so each also starts from the parts left by the one
    // before. Going from Police {cap, scarf} to Baker {hat} must hide two parts and show one;
    // Thief must then bring the cap back.
    const Case cases[] = {{CharViewType::Police, {true, false, true}, &police},
                          {CharViewType::Baker, {false, true, false}, &baker},
                          {CharViewType::Thief, {true, false, false}, &thief}};
    for (const Case& c : cases) {
        Dress(c.type);
        EXPECT_EQ(Shown(), c.shown) << CharViewTypeName(c.type);
        EXPECT_EQ(renderer.sharedMaterial(), c.material) << CharViewTypeName(c.type);
    }
}

TEST_F(ChangeViewSystemTest, ATypeWithoutVariantKeepsTheViewWithAnErrorLine) {
    Dress(CharViewType::Police);
    // Capturing starts after the valid change, so the one expected line comes from Ninja1, which
    // has no item in the list.
    test_support::ConsoleCapture console;
    Dress(CharViewType::Ninja1);

    // Cap and scarf are still those of Police: a failed lookup must not leave the character with
    // its parts hidden.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(renderer.sharedMaterial(), &police);
    ASSERT_EQ(console.lines.size(), 1u);
    EXPECT_EQ(console.lines[0].level, engine::ConsoleLevel::Error);
    EXPECT_NE(console.lines[0].text.find("no view item of type Ninja1"), std::string::npos)
        << console.lines[0].text;
}

}  // namespace
}  // namespace crowd
