#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/DataError.h"
#include "platform/engine/SceneFileReader.h"
#include "tests/TestNames.h"
#include "tests/assets/GameDataTestSupport.h"

namespace crowd::test_support {
namespace {

// A component of the game's, on an object "A" that also carries a collider, and the field at fault.
struct BadComponent {
    // JSON text of one whole component, pasted unchanged into the scene's component list.
    const char* component;
    // Expected path of the fault: the component's type, then the field, with an index for a record
    // in a list.
    const char* field;
};

class GameSceneStandInsTest : public ::testing::TestWithParam<BadComponent> {
protected:
    GameDataEngine data;
};

TEST_P(GameSceneStandInsTest, RefusesAReferenceOrValueThatTheGameCouldNotUse) {
    // The collider comes first so that a case can point at a part that exists on "A" but is of the
    // wrong kind.
    const nlohmann::json scene = nlohmann::json::parse(
        std::string(R"({"objects": [{"name": "A", "components": [{"type": "Collider"}, )") +
        GetParam().component + "]}]}");
    try {
        engine::SceneFileReader("Bad.json", data.resources()).ReadScene(scene);
        // Reached only when nothing was thrown; FAIL leaves the test at once.
        FAIL() << "accepted";
    } catch (const engine::DataError& error) {
        EXPECT_EQ(error.file(), "Bad.json");
        EXPECT_EQ(error.object(), "A");
        EXPECT_EQ(error.field(), GetParam().field) << error.what();
    }
}

// The cases cover an unknown skin name, a wrong kind of part in a list and in a single reference,
// a null reference, a null inside a record, and a key that is absent. In the last two the fields
// before the faulty one are valid, so the reader gets as far as the one named.
INSTANTIATE_TEST_SUITE_P(
    Faults, GameSceneStandInsTest,
    ::testing::Values(
        BadComponent{R"({"type": "ViewTypeViewComponent", "fields": {"_viewType": "Pirate"}})",
                     "ViewTypeViewComponent._viewType"},
        BadComponent{
            R"({"type": "CharView", "fields": {"_viewComponents": [{"object": "A", "component": "Collider"}]}})",
            "CharView._viewComponents"},
        BadComponent{
            R"({"type": "NavMeshAgentViewComponent", "fields": {"_agent": {"object": "A", "component": "Collider"}}})",
            "NavMeshAgentViewComponent._agent"},
        BadComponent{R"({"type": "CharTriggerViewComponent", "fields": {"_collider": null}})",
                     "CharTriggerViewComponent._collider"},
        BadComponent{R"({"type": "CharViewConfigViewComponent",
                         "fields": {"_viewItems": [{"Type": "Default", "Objects": [], "Material": null}]}})",
                     "CharViewConfigViewComponent._viewItems[0].Material"},
        BadComponent{R"({"type": "PlayerCharViews", "fields": {"_playerViews": [{"ViewType": "Default",
                         "Object": {"object": "A"}, "Color": [1, 1, 1], "Icon": "", "IsRewardForQuest": false}]}})",
                     "PlayerCharViews._playerViews[0].QuestId"}),
    test_names::ByFields<&BadComponent::field>{});

}  // namespace
}  // namespace crowd::test_support
