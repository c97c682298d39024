/*
 * Reads view components from scene JSON and checks what they put into an entity, and which field
 * an error names when the data is bad. Descriptions go through Read, which uses the fixture's
 * engine with the view scripts registered; Initialize then moves the values to the entity. The
 * last test loads the character template from the game's own assets and binds it through its
 * CharView.
 */
#include "game/gameplay/views/ViewScripts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/gameplay/views/AbstractViewComponent.h"
#include "game/gameplay/views/CharView.h"
#include "platform/engine/DataError.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Renderer.h"
#include "tests/game/gameplay/views/ViewTestSupport.h"

namespace crowd {
namespace {

using nlohmann::json;

class ViewScriptsTest : public ::testing::Test, protected test_support::ViewTest {
protected:
    std::unique_ptr<engine::SceneObject> Read(const json& description) {
        return engine::SceneFileReader("test", engine.resources()).ReadObject(description);
    }
};

TEST_F(ViewScriptsTest, AuthoringComponentsPutTheirValuesAndTheSelfRemovingOnesLeave) {
    const json floats = [] {
        json fields;
        for (const char* name :
             {"WalkSpeed", "RunSpeed", "MinWalkDistance", "MaxWalkDistance", "MinIdleTime", "MaxIdleTime",
              "RotationSpeed", "FleePathReccalculationInterval", "FleeLerpLookAtSpeed",
              "ChasePathRecalculationInterval", "ChaseLerpLookAtSpeed", "AttackDistance", "Attack"}) {
            // The values count up from 1: the empty object gives WalkSpeed 1, and the eighth name
            // gets 8. This relies on the right side being evaluated before fields[name] inserts
            // the key, as C++17 guarantees; the other order would start at 2.
            fields[name] = static_cast<int>(fields.size()) + 1;
        }
        return fields;
    }();
    auto object = Read({{"name", "Animal"},
                        {"components",
                         {{{"type", "Renderer"}},
                          {{"type", "MapMarkerViewComponent"}, {"fields", {{"_spriteName", "Paw"}}}},
                          {{"type", "NotPositionableViewComponent"}},
                          {{"type", "RendererViewComponent"},
                           {"fields", {{"Value", {{"object", "Animal"}, {"component", "Renderer"}}}}}},
                          {{"type", "RigidbodyViewComponent"}},
                          {{"type", "AggressiveViewComponent"}, {"fields", {{"Radius", 4}}}},
                          {{"type", "ChickenViewComponent"}, {"fields", {{"Radius", 2}}}},
                          {{"type", "PlayerCombatSettingsViewComponent"},
                           {"fields", {{"AttackDistance", 1}, {"AttackAngle", 2}, {"SenseDistance", 3}}}},
                          {{"type", "AnimalSettingsViewComponent"}, {"fields", floats}}}}});
    std::vector<IViewComponent*> scripts;
    object->GetComponents(scripts);
    // Nine components are described, but the Renderer is an engine part and no view script.
    ASSERT_EQ(scripts.size(), 8u);

    GameEntity* entity = game.CreateEntity();
    // The loop runs over a list collected beforehand, because scripts take themselves off the
    // object during Initialize; walking the object's own components would change them underfoot.
    for (IViewComponent* script : scripts)
        script->Initialize(contexts, *entity);

    EXPECT_EQ(entity->mapMarker()->SpriteName, "Paw");
    EXPECT_TRUE(entity->isNotPositionable());
    EXPECT_EQ(entity->renderer()->Value, object->GetComponent<engine::Renderer>());
    EXPECT_TRUE(entity->hasRigidbody());
    EXPECT_EQ(entity->aggressive()->Radius, 4.0f);
    EXPECT_EQ(entity->chicken()->Radius, 2.0f);
    const auto* combat = entity->playerCombatSettings();
    EXPECT_EQ((std::vector<float>{combat->AttackDistance, combat->AttackAngle, combat->SenseDistance}),
              (std::vector<float>{1, 2, 3}));
    const auto* animal = entity->animalSettings();
    EXPECT_EQ(animal->WalkSpeed, 1.0f);
    EXPECT_EQ(animal->FleePathReccalculationInterval, 8.0f);
    EXPECT_EQ(animal->Attack, 13.0f) << "the thirteen values in their order";

    // Seven of the eight pointers now stand for components that have left the object, so the list
    // is emptied and filled afresh. The two components that remain are the Renderer and the map
    // marker.
    scripts.clear();
    object->GetComponents(scripts);
    EXPECT_EQ(scripts.size(), 1u) << "only the map marker stays";
    EXPECT_EQ(object->componentCount(), 2u);
}

TEST_F(ViewScriptsTest, RefusesBadEditorData) {
    // One faulty component and the path of the field to be blamed, written without the component's
    // type, which the check puts in front.
    struct Case {
        json component;
        std::string field;
    };
    // The reference itself resolves, as the loop below names the object Skin, but that object
    // carries no CharView. The error therefore points at Object in entry 0 of the list.
    const json noView = {
        {"ViewType", "Barsa"}, {"Object", {{"object", "Skin"}}}, {"Color", {1, 0, 0}}, {"Icon", "I"}};
    const Case cases[] = {
        {{{"type", "AnimatorViewComponent"}, {"fields", {{"_animator", nullptr}}}}, "_animator"},
        {{{"type", "TransformViewComponent"}, {"fields", {{"_transform", nullptr}}}}, "_transform"},
        {{{"type", "ViewTypeViewComponent"}, {"fields", {{"_viewType", "Pirate"}}}}, "_viewType"},
        {{{"type", "ViewTypeViewComponent"}, {"fields", {{"_viewType", 1}}}}, "_viewType"},
        {{{"type", "CharView"}, {"fields", {{"_viewComponents", {nullptr}}}}}, "_viewComponents"},
        {{{"type", "PlayerCharViews"}, {"fields", {{"_playerViews", {noView}}}}}, "_playerViews[0].Object"},
        {{{"type", "CharViewConfigViewComponent"},
          {"fields", {{"_viewItems", {{{"Type", "Barsa"}, {"Objects", {nullptr}}, {"Material", "Red"}}}}}}},
         "_viewItems[0].Objects"},
    };
    for (const Case& c : cases) {
        try {
            Read({{"name", "Skin"}, {"components", {c.component}}});
            // Reached only when Read returns normally. The loop goes on after such a failure, so
            // one run reports each faulty description that got through.
            ADD_FAILURE() << c.component.dump() << " was accepted";
        } catch (const engine::DataError& error) {
            // The full path is type, dot and field, for example AnimatorViewComponent._animator.
            EXPECT_EQ(error.field(), c.component["type"].get<std::string>() + "." + c.field) << error.what();
        }
    }
}

// A stand-in for the character's contact trigger, which the demo city's characters carry.
class ContactTriggerStandIn final : public AbstractViewComponent {
public:
    // Adds nothing to the entity, so the parts checked below come from the character's other
    // components.
    void Initialize(Contexts& /*contexts*/, GameEntity& /*entity*/) override {}
};

TEST(DemoCityCharacterTest, TheCharacterTemplateBindsItsPartsToAnEntity) {
    // This world replaces the fixture's, whose default is the test assets folder, because the
    // template lives in the game's assets.
    test_support::ViewTest city(std::filesystem::path(CROWD_SOURCE_DIR) / "assets");
    // Registered under the name the template uses, and before LoadTemplate, which has to know each
    // component type it meets.
    city.engine.componentTypes().Register<ContactTriggerStandIn>(
        "CharTriggerViewComponent",
        [](ContactTriggerStandIn&, const engine::FieldReader& fields) { fields.ReadComponent("_collider"); });
    const engine::ObjectTemplate* character = city.engine.resources().LoadTemplate("Character");
    ASSERT_NE(character, nullptr);
    auto object = character->Build();
    GameEntity* entity = city.game.CreateEntity();

    object->GetComponent<CharView>()->InitView(city.contexts, *entity);

    EXPECT_TRUE(entity->hasTransform());
    EXPECT_TRUE(entity->hasNavMeshAgent());
    EXPECT_TRUE(entity->hasAnimator());
    EXPECT_TRUE(entity->hasMaterial());
    EXPECT_TRUE(entity->hasRenderer());
    std::set<CharViewType> types;
    for (const ViewConfItem& item : entity->charViewConfig()->ViewItems)
        types.insert(item.Type);
    // The set counts a type once however many items carry it, so a duplicate variant cannot hide a
    // missing one.
    EXPECT_EQ(types.size(), CharViewTypeNames.size()) << "every skin type has a variant";
}

}  // namespace
}  // namespace crowd
