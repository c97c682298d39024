#include "platform/engine/navigation/WalkableMap.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace engine {
namespace {

// A 20 x 20 square of streets in cells of 1 with one building from (5, 5) to (10, 10).
WalkableMapDesc BlockDesc() {
    WalkableMapDesc desc;
    desc.min = {0.0f, 0.0f};
    desc.max = {20.0f, 20.0f};
    desc.cellSize = 1.0f;
    desc.buildings = {{{5.0f, 5.0f}, {10.0f, 10.0f}}};
    return desc;
}

TEST(WalkableMapTest, BuildingsBlockTheCellsTheyCoverAndClearanceGrowsThem) {
    const WalkableMap map(BlockDesc());
    EXPECT_EQ(map.width(), 20);
    EXPECT_EQ(map.depth(), 20);
    EXPECT_FALSE(map.IsWalkable(Vector2{5.5f, 5.5f}));
    EXPECT_FALSE(map.IsWalkable(Vector2{9.5f, 9.5f}));
    // A footprint edge on a cell edge leaves the cell outside open.
    EXPECT_TRUE(map.IsWalkable(Vector2{4.5f, 7.0f}));
    EXPECT_TRUE(map.IsWalkable(Vector2{10.5f, 7.0f}));
    EXPECT_FALSE(map.IsWalkable(Vector2{-0.5f, 3.0f}));
    EXPECT_FALSE(map.IsWalkable(Vector2{20.5f, 3.0f}));

    WalkableMapDesc grown = BlockDesc();
    grown.buildingClearance = 0.25f;
    const WalkableMap wide(grown);
    EXPECT_FALSE(wide.IsWalkable(Vector2{4.5f, 7.0f}));
    EXPECT_FALSE(wide.IsWalkable(Vector2{10.5f, 7.0f}));
    EXPECT_TRUE(wide.IsWalkable(Vector2{3.5f, 7.0f}));
}

TEST(WalkableMapTest, ACellIsNearAWallWhenItOrANeighbourIsNotWalkableOrOffTheMap) {
    const WalkableMap map(BlockDesc());
    const struct {
        GridCell cell;
        bool near;
    } cases[] = {
        {{2, 2}, false},  {{3, 3}, false},  {{4, 4}, true},   {{4, 7}, true},    {{7, 7}, true},
        {{10, 10}, true}, {{11, 7}, false}, {{7, 11}, false}, {{0, 7}, true},    {{19, 7}, true},
        {{7, 0}, true},   {{7, 19}, true},  {{1, 1}, false},  {{18, 18}, false}, {{10, 4}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(map.IsNearWall(c.cell), c.near) << c.cell.x << ", " << c.cell.z;
    }
}

TEST(WalkableMapTest, CellsOfPointsOffTheMapAreClampedJustOutsideIt) {
    const WalkableMap map(BlockDesc());
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const struct {
        float x;
        int cell;
    } cases[] = {
        {-0.5f, -1},
        {-1e-7f, -1},
        {-0.0f, 0},
        {0.0f, 0},
        {0.999f, 0},
        {19.999f, 19},
        {20.0f, 20},
        {1e30f, 20},
        {kInfinity, 20},
        {-kInfinity, -1},
        {std::numeric_limits<float>::quiet_NaN(), -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(map.CellAt({c.x, 3.0f}).x, c.cell) << c.x;
        EXPECT_EQ(map.CellAt({3.0f, c.x}).z, c.cell) << c.x;
    }
}

TEST(WalkableMapTest, RefusesEmptyBoundsCellsWithoutSizeAndTooManyCells) {
    WalkableMapDesc desc = BlockDesc();
    desc.cellSize = 0.0f;
    EXPECT_THROW(WalkableMap{desc}, std::invalid_argument);
    desc = BlockDesc();
    desc.max.x = desc.min.x;
    EXPECT_THROW(WalkableMap{desc}, std::invalid_argument);
    // Cell counts beyond an int, and far beyond memory, are refused before they are converted.
    for (const float cellSize : {1e-30f, 1e-4f}) {
        desc = BlockDesc();
        desc.cellSize = cellSize;
        EXPECT_THROW(WalkableMap{desc}, std::invalid_argument) << cellSize;
    }
    desc = BlockDesc();
    desc.min = {0.0f, 0.0f};
    desc.max = {1024.0f, 1024.0f};
    EXPECT_EQ(WalkableMap{desc}.width(), 1024) << "the largest map";
}

TEST(WalkableMapTest, NearestWalkablePointLiesOnTheStreetNextToTheBuilding) {
    const WalkableMap map(BlockDesc());
    // On the street: the point itself.
    EXPECT_EQ(map.NearestWalkable({2.0f, 3.0f}, 0.0f), Vector2(2.0f, 3.0f));

    // Inside the building, 1.2 from its left wall and farther from the others.
    const auto inside = map.NearestWalkable({6.2f, 7.0f}, 5.0f);
    ASSERT_TRUE(inside.has_value());
    EXPECT_TRUE(map.IsWalkable(*inside));
    EXPECT_NEAR(inside->x, 5.0f, 0.01f);
    EXPECT_NEAR(inside->y, 7.0f, 1e-5f);

    EXPECT_FALSE(map.NearestWalkable({7.5f, 7.5f}, 2.0f).has_value());
    EXPECT_FALSE(map.NearestWalkable({6.2f, 7.0f}, -1.0f).has_value());

    // Off the map: the nearest point of its edge.
    const auto outside = map.NearestWalkable({-3.0f, 2.0f}, 4.0f);
    ASSERT_TRUE(outside.has_value());
    EXPECT_NEAR(outside->x, 0.0f, 0.01f);
    EXPECT_NEAR(outside->y, 2.0f, 1e-5f);
}

TEST(WalkableMapTest, ClearLinesDoNotCrossBuildingsOrSlipThroughTheirCorners) {
    WalkableMapDesc desc = BlockDesc();
    // A second building touching the first at its corner (10, 10).
    desc.buildings.push_back({{10.0f, 10.0f}, {15.0f, 15.0f}});
    const WalkableMap map(desc);

    EXPECT_TRUE(map.IsClearLine({1.5f, 1.5f}, {18.5f, 1.5f}));
    EXPECT_TRUE(map.IsClearLine({1.5f, 1.5f}, {1.5f, 18.5f}));
    EXPECT_FALSE(map.IsClearLine({2.5f, 7.5f}, {12.5f, 7.5f}));
    EXPECT_TRUE(map.IsClearLine({10.5f, 4.5f}, {4.5f, 4.5f}));
    // The diagonal from (9.5, 10.5) to (10.5, 9.5) passes exactly through the shared corner.
    EXPECT_FALSE(map.IsClearLine({9.5f, 10.5f}, {10.5f, 9.5f}));
    EXPECT_FALSE(map.IsClearLine({1.5f, 1.5f}, {7.0f, 7.0f}));
}

TEST(WalkableMapTest, SlideStopsAtWallsAndKeepsTheSidewaysPart) {
    const WalkableMap map(BlockDesc());
    // Straight into the left wall from (4.5, 7): stops just short of x = 5.
    const Vector2 stopped = map.Slide({4.5f, 7.0f}, {2.0f, 0.0f});
    EXPECT_LT(stopped.x, 5.0f);
    EXPECT_NEAR(stopped.x, 5.0f, 0.01f);
    EXPECT_TRUE(map.IsWalkable(stopped));

    // Into the wall at a slant: the part along the wall is kept.
    const Vector2 slid = map.Slide({4.5f, 7.0f}, {1.0f, 0.5f});
    EXPECT_NEAR(slid.x, 5.0f, 0.01f);
    EXPECT_FLOAT_EQ(slid.y, 7.5f);

    // Pressed against the wall already: no step back.
    EXPECT_EQ(map.Slide(stopped, {0.5f, 0.0f}).x, stopped.x);
    // Free moves go all the way, also backwards.
    EXPECT_EQ(map.Slide({2.0f, 2.0f}, {-1.0f, 0.5f}), Vector2(1.0f, 2.5f));
}

}  // namespace
}  // namespace engine
