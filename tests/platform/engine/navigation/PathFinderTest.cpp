#include "platform/engine/navigation/PathFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

#include "tests/platform/engine/navigation/BlockCityMap.h"

namespace engine {
namespace {

using test_support::BlockCityDesc;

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

// The route search in its plainest form: a binary heap of (estimate, cell) pairs, fresh state for
// every search, walls tested at each step. The finder's faster search must give exactly its routes.
std::optional<std::vector<Vector2>> PlainRoute(const WalkableMap& map, Vector2 from, Vector2 to) {
    const GridCell start = map.CellAt(from);
    const GridCell goal = map.CellAt(to);
    if (!map.IsWalkable(start) || !map.IsWalkable(goal)) {
        return std::nullopt;
    }
    const auto estimate = [&goal](GridCell cell) {
        const int dx = std::abs(cell.x - goal.x);
        const int dz = std::abs(cell.z - goal.z);
        return static_cast<float>(dx + dz) + (1.41421356f - 2.0f) * static_cast<float>(std::min(dx, dz));
    };
    const auto cells = static_cast<std::size_t>(map.width() * map.depth());
    std::vector<float> cost(cells, std::numeric_limits<float>::infinity());
    std::vector<int> parent(cells, -1);
    std::vector<bool> closed(cells, false);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const auto at = [](int index) { return static_cast<std::size_t>(index); };
    cost[at(map.CellIndex(start))] = 0.0f;
    open.push({estimate(start), map.CellIndex(start)});
    while (!open.empty() && open.top().second != map.CellIndex(goal)) {
        const int current = open.top().second;
        open.pop();
        if (closed[at(current)]) {
            continue;
        }
        closed[at(current)] = true;
        const GridCell cell = map.CellOfIndex(current);
        const GridCell moves[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
        for (const GridCell move : moves) {
            const GridCell next{cell.x + move.x, cell.z + move.z};
            const bool diagonal = move.x != 0 && move.z != 0;
            if (!map.IsWalkable(next) || (diagonal && (!map.IsWalkable(GridCell{next.x, cell.z}) ||
                                                       !map.IsWalkable(GridCell{cell.x, next.z})))) {
                continue;
            }
            const int index = map.CellIndex(next);
            const float step = cost[at(current)] + (diagonal ? 1.41421356f : 1.0f);
            if (!closed[at(index)] && step < cost[at(index)]) {
                cost[at(index)] = step;
                parent[at(index)] = current;
                open.push({step + estimate(next), index});
            }
        }
    }
    if (open.empty()) {
        return std::nullopt;
    }
    std::vector<int> route;
    for (int index = map.CellIndex(goal); index != -1; index = parent[at(index)]) {
        route.insert(route.begin(), index);
    }
    // Waypoints: the ends, the second cell and the last but one, and every cell where the route turns;
    // a waypoint is kept as a corner only where the line past it would cross a wall.
    std::vector<Vector2> waypoints;
    for (std::size_t i = 0; i < route.size(); ++i) {
        const bool end = i <= 1 || i + 2 >= route.size();
        if (end || route[i] - route[i - 1] != route[i + 1] - route[i]) {
            waypoints.push_back(i == 0                  ? from
                                : i + 1 == route.size() ? to
                                                        : map.CellCenter(map.CellOfIndex(route[i])));
        }
    }
    std::vector<Vector2> corners{from};
    for (std::size_t i = 2; i < waypoints.size(); ++i) {
        if (!map.IsClearLine(corners.back(), waypoints[i])) {
            corners.push_back(waypoints[i - 1]);
        }
    }
    corners.push_back(to);
    return corners;
}

// Small buildings strewn at random over a square of 40 in cells of 1: narrow gaps, dead ends,
// pockets that no route reaches and many routes of equal length.
WalkableMapDesc StrewnDesc() {
    WalkableMapDesc desc;
    desc.min = {0.0f, 0.0f};
    desc.max = {40.0f, 40.0f};
    desc.cellSize = 1.0f;
    unsigned seed = 99;
    const auto next = [&seed](float range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * range;
    };
    for (int i = 0; i < 60; ++i) {
        const Vector2 corner(next(40.0f), next(40.0f));
        desc.buildings.push_back({corner, corner + Vector2(1.0f + next(5.0f), 1.0f + next(5.0f))});
    }
    return desc;
}

// The finder keeps the routes it found by their end cells; requests between a few places, with
// ends that move about inside their cells, find kept routes, and more pairs of places than the
// finder keeps make it replace some.
TEST(PathFinderTest, EveryRouteIsTheOneThePlainSearchFinds) {
    struct Case {
        WalkableMapDesc desc;
        int places;
        int requests;
    };
    for (const Case& test : {Case{BlockCityDesc(), 40, 1500}, Case{StrewnDesc(), 100, 8000}}) {
        const WalkableMap map(test.desc);
        PathFinder finder(map);  // one finder for every request: no search may leak into the next
        unsigned seed = 7;
        const auto unit = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        const auto randomPoint = [&] {
            const float x = unit();
            return test.desc.min + Vector2(x, unit()) * (test.desc.max - test.desc.min);
        };
        std::vector<Vector2> places;
        while (places.size() < static_cast<std::size_t>(test.places)) {
            places.push_back(randomPoint());
        }
        // Agents ask from and to the nearest walkable points, as here.
        const auto near = [&](Vector2 place) {
            const float x = unit();
            const Vector2 jitter = (Vector2(x, unit()) - 0.5f) * map.cellSize();
            return *map.NearestWalkable(place + jitter, std::numeric_limits<float>::infinity());
        };
        const auto pick = [&] {
            return places[static_cast<std::size_t>(unit() * static_cast<float>(places.size())) %
                          places.size()];
        };
        int found = 0;
        for (int request = 0; request < test.requests; ++request) {
            const Vector2 from = near(pick());
            // Some requests end in the start's own cell or next to it.
            const Vector2 to = request % 10 == 0 ? near(from) : near(pick());
            std::vector<Vector2> corners;
            const bool routed = finder.FindPath(from, to, corners);
            const std::optional<std::vector<Vector2>> plain = PlainRoute(map, from, to);
            ASSERT_EQ(routed, plain.has_value()) << "request " << request;
            if (routed) {
                ASSERT_EQ(corners, *plain) << "request " << request;
                ++found;
            }
        }
        // Most requests are routed: the comparison is not an empty one.
        EXPECT_GT(found, test.requests * 4 / 5);
    }
}

}  // namespace
}  // namespace engine
