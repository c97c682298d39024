#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Scene.h"
#include "tests/assets/GameDataTestSupport.h"

namespace crowd::test_support {
namespace {

// Copies of the character template that the pool hands out to bots and pedestrians.
class CharacterTemplateTest : public ::testing::Test {
protected:
    engine::SceneObject& Copy() {
        const std::string name = ReadSettingsAsset().at("CharPool").at("ObjectName").get<std::string>();
        const engine::ObjectTemplate* character = data.resources().LoadTemplate(name);
        if (character == nullptr)
            throw std::runtime_error("no template named " + name);
        return pool.Instantiate(*character);
    }

    GameDataEngine data;
    engine::Scene& pool = data.engine().scenes().CreateScene("Pool");
};

TEST_F(CharacterTemplateTest, ACopyCarriesItsViewItsEnginePartsAndAnUnlinker) {
    const engine::SceneObject& character = Copy();
    // No skin type: a pooled character takes it from its entity, and a view that put one in would
    // overwrite the bot's or pedestrian's.
    ExpectCharacter(character, {"Transform", "NavMeshAgent", "Animator", "Material", "Renderer",
                                "CharViewConfig", "Collider"});
    EXPECT_NE(character.GetComponent<UnlinkerStandIn>(), nullptr);
}

TEST_F(CharacterTemplateTest, TheSkinTableShowsOwnPartsAndAMaterialForEverySkinType) {
    const engine::SceneObject& character = Copy();
    const CharViewStandIn* view = character.GetComponent<CharViewStandIn>();
    ASSERT_NE(view, nullptr);
    const CharViewConfigViewComponentStandIn* config = nullptr;
    const engine::SceneObject* body = nullptr;
    for (const ViewComponentStandIn* component : view->viewComponents) {
        if (const auto* found = dynamic_cast<const CharViewConfigViewComponentStandIn*>(component))
            config = found;
        if (const auto* renderer = dynamic_cast<const PartViewComponentStandIn<engine::Renderer>*>(component))
            body = renderer->partObject();
    }
    ASSERT_NE(config, nullptr);
    ASSERT_NE(body, nullptr);

    std::map<CharViewType, int> types;
    for (const ViewConfItem& item : config->viewItems) {
        SCOPED_TRACE(std::string(CharViewTypeName(item.Type)));
        ++types[item.Type];
        EXPECT_NE(item.Material, nullptr);
        // A skin change hides the parts of every other skin type.
        for (const engine::SceneObject* part : item.Objects) {
            EXPECT_TRUE(IsWithin(*part, character) && part != &character) << part->name();
            EXPECT_FALSE(IsWithin(*body, *part)) << part->name() << " would hide the body";
        }
    }
    EXPECT_EQ(types.size(), CharViewTypeNames.size());
    for (const auto& [type, count] : types)
        EXPECT_EQ(count, 1) << "skin type " << CharViewTypeName(type);
}

}  // namespace
}  // namespace crowd::test_support
