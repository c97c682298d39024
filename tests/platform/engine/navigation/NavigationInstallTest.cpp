/*
 * Builds navigation from scene data through a real engine and checks both the good and the refused
 * case. The first test loads a scene from the test's assets folder, reads back the agent's values
 * and the shared map, then runs one frame to see the agent walk. The second hands scene text
 * straight to the reader and expects an error that names the object and the field to blame.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/DataError.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneFileReader.h"
#include "platform/engine/navigation/Navigation.h"
#include "platform/engine/navigation/NavigationAgent.h"

namespace engine {
namespace {

class NavigationInstallTest : public ::testing::Test {
protected:
    static EngineSettings Settings() {
        EngineSettings settings;
        settings.assetsFolder =
            std::filesystem::path(CROWD_SOURCE_DIR) / "tests/platform/engine/navigation/assets";
        return settings;
    }

    Engine engine{Settings()};
};

TEST_F(NavigationInstallTest, SceneFilesMakeTheMapAndTheAgentsThatTheFrameLoopWalks) {
    Scene& scene = engine.scenes().LoadScene("Streets");
    NavigationAgent& agent = *scene.Find("Walker")->GetComponent<NavigationAgent>();
    EXPECT_FLOAT_EQ(agent.speed(), 6.0f);
    EXPECT_FLOAT_EQ(agent.radius(), 0.4f);
    EXPECT_EQ(agent.avoidancePriority(), 5);
    EXPECT_FLOAT_EQ(agent.stoppingDistance(), 0.25f);

    // The building from 15 to 25, grown by the clearance of 0.5.
    const WalkableMap* map = Navigation::map();
    ASSERT_NE(map, nullptr);
    // The clearance moves the wall from x = 15 to 14.5, so 14.7 is blocked although it lies
    // outside the building itself, and 14.2 stays open.
    EXPECT_FALSE(map->IsWalkable(Vector2{14.7f, 20.0f}));
    EXPECT_TRUE(map->IsWalkable(Vector2{14.2f, 20.0f}));

    ASSERT_TRUE(agent.SetDestination({30.0f, 0.0f, 2.0f}));
    engine.RunFrame();
    // At speed 6 a frame of 1/60 second covers 0.1, which takes the agent from x = 2 to 2.1.
    EXPECT_NEAR(agent.position().x, 2.0f + 6.0f / 60.0f, 1e-4f);
}

// An area's cells are bounded: each costs memory in the map and its route search.
TEST_F(NavigationInstallTest, RefusesAreasWithoutSizeOrCellsOrWithTooManyCells) {
    // Each row pairs a scene with the field its error must name. 1e39 is beyond the range of a
    // float, so the size is blamed. Where the size is usable but gives too many cells, the cell
    // size is blamed: 2050 by 2048 in cells of 2 is 1025 by 1024, one column too many.
    const char* const files[][2] = {
        {R"({"objects": [{"name": "City", "components": [{"type": "NavigationArea", "fields": {"size": [0, 0, 5]}}]}]})",
         "NavigationArea.size"},
        {R"({"objects": [{"name": "City", "components": [{"type": "NavigationArea",
            "fields": {"size": [5, 0, 5], "cellSize": -1}}]}]})",
         "NavigationArea.cellSize"},
        {R"({"objects": [{"name": "City", "components": [{"type": "NavigationArea", "fields": {}}]}]})",
         "NavigationArea.size"},
        {R"({"objects": [{"name": "City", "components": [{"type": "NavigationArea",
            "fields": {"size": [1e39, 0, 5]}}]}]})",
         "NavigationArea.size"},
        {R"({"objects": [{"name": "City", "components": [{"type": "NavigationArea",
            "fields": {"size": [1.8e10, 0, 1.8e10], "cellSize": 2}}]}]})",
         "NavigationArea.cellSize"},
        {R"({"objects": [{"name": "City", "components": [{"type": "NavigationArea",
            "fields": {"size": [180, 0, 180], "cellSize": 1e-30}}]}]})",
         "NavigationArea.cellSize"},
        {R"({"objects": [{"name": "City", "components": [{"type": "NavigationArea",
            "fields": {"size": [2050, 0, 2048], "cellSize": 2}}]}]})",
         "NavigationArea.cellSize"},
    };
    for (const auto& [text, field] : files) {
        try {
            SceneFileReader("scenes/Bad.json", engine.resources()).ReadScene(nlohmann::json::parse(text));
            // Reached only when the reader threw nothing; the failure is recorded and the loop
            // goes on to the remaining rows.
            ADD_FAILURE() << "accepted " << text;
        } catch (const DataError& error) {
            EXPECT_EQ(error.object(), "City");
            EXPECT_EQ(error.field(), field);
        }
    }
}

}  // namespace
}  // namespace engine
