#include "platform/engine/navigation/PathFinder.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Streets 0..20 in cells of 0.5 around a building from (5, 5) to (15, 10).
WalkableMap BlockMap() {
    WalkableMapDesc desc;
    desc.min = {0.0f, 0.0f};
    desc.max = {20.0f, 20.0f};
    desc.cellSize = 0.5f;
    desc.buildings = {{{5.0f, 5.0f}, {15.0f, 10.0f}}};
    return WalkableMap(desc);
}

void ExpectWalkableRoute(const WalkableMap& map, const std::vector<Vector2>& corners) {
    for (std::size_t i = 1; i < corners.size(); ++i) {
        EXPECT_TRUE(map.IsClearLine(corners[i - 1], corners[i])) << "leg " << i;
    }
}

TEST(PathFinderTest, AnOpenStreetIsOneStraightLeg) {
    const WalkableMap map = BlockMap();
    PathFinder finder(map);
    std::vector<Vector2> corners;
    ASSERT_TRUE(finder.FindPath({1.0f, 2.0f}, {18.0f, 3.0f}, corners));
    EXPECT_EQ(corners, (std::vector<Vector2>{{1.0f, 2.0f}, {18.0f, 3.0f}}));
}

TEST(PathFinderTest, RoutesAroundABuildingByItsCorners) {
    const WalkableMap map = BlockMap();
    PathFinder finder(map);
    std::vector<Vector2> corners;
    // From below the building's middle to above it: round one end of the building.
    ASSERT_TRUE(finder.FindPath({10.0f, 3.0f}, {10.0f, 12.0f}, corners));
    ASSERT_GE(corners.size(), 3u);
    EXPECT_EQ(corners.front(), Vector2(10.0f, 3.0f));
    EXPECT_EQ(corners.back(), Vector2(10.0f, 12.0f));
    ExpectWalkableRoute(map, corners);
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += glm::distance(corners[i - 1], corners[i]);
    }
    // The shortest way round passes the corners at (5, 5) and (5, 10), or the mirror ones:
    // about 2 * hypot(5, 2) + 5 = 15.8; a grid route that was not straightened would be longer.
    EXPECT_LT(length, 17.0f);
    EXPECT_GT(length, 15.7f);
}

TEST(PathFinderTest, RefusesEndsOnBuildingsAndWallsThatCannotBePassed) {
    WalkableMapDesc desc;
    desc.min = {0.0f, 0.0f};
    desc.max = {20.0f, 20.0f};
    desc.cellSize = 1.0f;
    desc.buildings = {{{9.0f, 0.0f}, {11.0f, 20.0f}}};  // a wall across the whole map
    const WalkableMap map(desc);
    PathFinder finder(map);
    std::vector<Vector2> corners{{1.0f, 1.0f}};
    EXPECT_FALSE(finder.FindPath({2.0f, 2.0f}, {18.0f, 2.0f}, corners));
    EXPECT_TRUE(corners.empty());
    EXPECT_FALSE(finder.FindPath({2.0f, 2.0f}, {10.0f, 2.0f}, corners));
    // The finder is reusable after a failed search.
    EXPECT_TRUE(finder.FindPath({2.0f, 2.0f}, {2.0f, 18.0f}, corners));
}

TEST(PathFinderTest, TheSameRequestGivesTheSameRoute) {
    const WalkableMap map = BlockMap();
    PathFinder first(map);
    PathFinder second(map);
    std::vector<Vector2> a;
    std::vector<Vector2> b;
    // A start on the building's axis: both ways round are equally long; the choice must not vary.
    ASSERT_TRUE(first.FindPath({10.0f, 2.0f}, {10.0f, 13.0f}, a));
    ASSERT_TRUE(second.FindPath({3.0f, 3.0f}, {17.0f, 17.0f}, b));
    ASSERT_TRUE(second.FindPath({10.0f, 2.0f}, {10.0f, 13.0f}, b));
    EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace engine
