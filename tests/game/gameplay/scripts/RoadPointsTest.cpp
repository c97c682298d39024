/*
 * Builds RoadPoints from scene JSON or in code and checks what Init makes of the waypoints: a copy
 * of their positions, shuffled by the engine's shared random generator and read through an index
 * that wraps. An unusable list is refused at one of two moments, while the object is read from
 * JSON or when Init runs. The last test reads the tags of ground markers through the same Add
 * helper.
 */
#include "game/gameplay/scripts/RoadPoints.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "game/gameplay/scripts/GroundPositionMarker.h"
#include "platform/engine/DataError.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "tests/game/gameplay/MatchTestSupport.h"

namespace crowd {
namespace {

using ::testing::HasSubstr;
using ::testing::UnorderedElementsAreArray;

class RoadPointsTest : public ::testing::Test, protected test_support::MatchEngine {
protected:
    engine::SceneObject& Add(const nlohmann::json& description) {
        // The reader is called "City" although the scene is "Road", so a test that finds "City" in
        // an error knows that it came from the reader's name.
        engine::SceneFileReader reader("City", engine.resources());
        return scene.Add(reader.ReadObject(description));
    }

    // The positions in the shuffled order, starting after entry 0.
    static std::vector<engine::Vector3> Order(const RoadPoints& points) {
        // GetNextRandomPos(i) gives the entry after i. With 6 points, arguments 0 to 5 give
        // entries 1 to 5 and then 0, so each entry is read once.
        std::vector<engine::Vector3> order;
        for (int i = 0; i < points.Count(); ++i)
            order.push_back(points.GetNextRandomPos(i));
        return order;
    }

    engine::Scene& scene = engine.scenes().CreateScene("Road");
};

TEST_F(RoadPointsTest, InitShufflesASnapshotOfTheWaypoints) {
    engine::SceneObject& road = Add(test_support::RoadPointsJson(6));
    RoadPoints& points = *road.GetComponent<RoadPoints>();
    points.Init();
    const std::vector<engine::Vector3> order = Order(points);
    // The order is recorded before the waypoints move; reading it again below would differ if Init
    // had kept the transforms instead of their positions.
    for (std::size_t i = 0; i < road.childCount(); ++i)
        road.child(i).transform().position({0.0f, 5.0f, 0.0f});

    ASSERT_EQ(points.Count(), 6);
    EXPECT_THAT(order, UnorderedElementsAreArray(points.Positions())) << "every waypoint once";
    EXPECT_THAT(points.Positions(),
                UnorderedElementsAreArray(std::vector<engine::Vector3>{
                    {0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}, {50, 0, 0}}))
        << "moving a waypoint after Init changes nothing";
    EXPECT_EQ(Order(points), order);
    EXPECT_EQ(points.GetNextRandomPos(6 + 2), points.GetNextRandomPos(2)) << "the order wraps around";
}

TEST_F(RoadPointsTest, ASeededRunKeepsItsOrder) {
    RoadPoints& points = *Add(test_support::RoadPointsJson(8)).GetComponent<RoadPoints>();
    engine::Random::instance().Seed(42);
    points.Init();
    const std::vector<engine::Vector3> first = Order(points);

    // Seeding right before each Init gives both shuffles the same draws. The orders agree only if
    // the second Init starts from the waypoints again and not from the first shuffle.
    engine::Random::instance().Seed(42);
    points.Init();

    EXPECT_EQ(Order(points), first);
}

TEST_F(RoadPointsTest, AScenePointsListMustNameAtLeastOneObject) {
    for (const nlohmann::json& list : {nlohmann::json::array(), nlohmann::json::array({nullptr})}) {
        SCOPED_TRACE(list.dump());
        nlohmann::json road = test_support::RoadPointsJson(0);
        road["components"][0]["fields"]["_points"] = list;
        try {
            Add(road);
            FAIL() << "the road points were accepted";
        } catch (const engine::DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr("City"));
            EXPECT_THAT(error.what(), HasSubstr("_points"));
        }
    }
}

TEST_F(RoadPointsTest, WaypointsSetByCodeAreCheckedByInit) {
    // A component added in code skips the reader's check of the list, so Init is the one to refuse
    // it.
    RoadPoints& points = scene.CreateObject("Road").AddComponent<RoadPoints>();

    EXPECT_THROW(points.Init(), std::logic_error);
    EXPECT_THROW(points.GetNextRandomPos(0), std::logic_error) << "nothing is read before Init";
}

TEST_F(RoadPointsTest, MarkersTakeTheirTagFromTheScene) {
    engine::SceneObject& markers = Add(test_support::MarkersJson({"playerPos", "botPos10"}));

    EXPECT_EQ(markers.child(0).GetComponent<GroundPositionMarker>()->PosTag, "playerPos");
    EXPECT_EQ(markers.child(1).GetComponent<GroundPositionMarker>()->PosTag, "botPos10");
}

}  // namespace
}  // namespace crowd
