#include "platform/engine/navigation/PathFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

constexpr float kDiagonalCost = 1.41421356f;

struct Neighbour {
    int dx;
    int dz;
};
constexpr Neighbour kNeighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

// The octile distance in cells: exact for an open grid with these step costs, so A* stays optimal.
float Estimate(GridCell from, GridCell to) {
    const int dx = std::abs(from.x - to.x);
    const int dz = std::abs(from.z - to.z);
    return static_cast<float>(dx + dz) + (kDiagonalCost - 2.0f) * static_cast<float>(std::min(dx, dz));
}

}  // namespace

PathFinder::PathFinder(const WalkableMap& map) : _map(map) {
    const auto cells = static_cast<std::size_t>(map.width()) * static_cast<std::size_t>(map.depth());
    _cost.resize(cells);
    _parent.resize(cells);
    _visit.resize(cells, 0);
    _closed.resize(cells);
}

bool PathFinder::FindPath(Vector2 from, Vector2 to, std::vector<Vector2>& corners) {
    corners.clear();
    const GridCell start = _map.CellAt(from);
    const GridCell goal = _map.CellAt(to);
    if (!_map.IsWalkable(start) || !_map.IsWalkable(goal) || !Search(start, goal)) {
        return false;
    }
    Straighten(from, to, _map.CellIndex(goal), corners);
    return true;
}

bool PathFinder::Search(GridCell start, GridCell goal) {
    if (++_generation == 0) {
        std::fill(_visit.begin(), _visit.end(), 0);
        _generation = 1;
    }
    const auto touch = [this](int index) {
        const auto i = static_cast<std::size_t>(index);
        if (_visit[i] != _generation) {
            _visit[i] = _generation;
            _cost[i] = std::numeric_limits<float>::infinity();
            _parent[i] = -1;
            _closed[i] = 0;
        }
    };
    // A min-heap on the estimate; equal estimates go by cell index so the route never depends on luck.
    const auto later = [](const OpenEntry& a, const OpenEntry& b) {
        return a.estimate != b.estimate ? a.estimate > b.estimate : a.cell > b.cell;
    };

    const int startIndex = _map.CellIndex(start);
    const int goalIndex = _map.CellIndex(goal);
    touch(startIndex);
    _cost[static_cast<std::size_t>(startIndex)] = 0.0f;
    _open.clear();
    _open.push_back({Estimate(start, goal), startIndex});

    while (!_open.empty()) {
        std::pop_heap(_open.begin(), _open.end(), later);
        const int current = _open.back().cell;
        _open.pop_back();
        const auto ci = static_cast<std::size_t>(current);
        if (_closed[ci] != 0) {
            continue;
        }
        _closed[ci] = 1;
        if (current == goalIndex) {
            return true;
        }
        const GridCell cell = _map.CellOfIndex(current);
        for (const Neighbour& n : kNeighbours) {
            const GridCell next{cell.x + n.dx, cell.z + n.dz};
            if (!_map.IsWalkable(next)) {
                continue;
            }
            const bool diagonal = n.dx != 0 && n.dz != 0;
            if (diagonal &&
                (!_map.IsWalkable(GridCell{next.x, cell.z}) || !_map.IsWalkable(GridCell{cell.x, next.z}))) {
                continue;
            }
            const int nextIndex = _map.CellIndex(next);
            touch(nextIndex);
            const auto ni = static_cast<std::size_t>(nextIndex);
            const float cost = _cost[ci] + (diagonal ? kDiagonalCost : 1.0f);
            if (_closed[ni] == 0 && cost < _cost[ni]) {
                _cost[ni] = cost;
                _parent[ni] = current;
                _open.push_back({cost + Estimate(next, goal), nextIndex});
                std::push_heap(_open.begin(), _open.end(), later);
            }
        }
    }
    return false;
}

void PathFinder::Straighten(Vector2 from, Vector2 to, int goalIndex, std::vector<Vector2>& corners) {
    _route.clear();
    for (int index = goalIndex; index != -1; index = _parent[static_cast<std::size_t>(index)]) {
        _route.push_back(index);
    }
    std::reverse(_route.begin(), _route.end());

    // The route's waypoints: `from`, the centre of the second cell, the centres of the cells where
    // the route turns, the centre of the last cell but one, `to`. Each leg between two waypoints is
    // clear (a straight run of cells, or a step into the next cell), so pulling the route straight
    // tests lines only between waypoints, not at every cell.
    const std::size_t count = _route.size();
    const auto point = [&](std::size_t i) {
        if (i == 0) {
            return from;
        }
        return i + 1 == count ? to : _map.CellCenter(_map.CellOfIndex(_route[i]));
    };
    const auto turns = [&](std::size_t i) {
        const int before = _route[i] - _route[i - 1];
        const int after = _route[i + 1] - _route[i];
        return before != after;
    };
    _waypoints.clear();
    for (std::size_t i = 0; i < count; ++i) {
        if (i <= 1 || i + 2 >= count || turns(i)) {
            _waypoints.push_back(point(i));
        }
    }

    // Keep a waypoint only where the line from the last kept one to the waypoint after it would
    // cross a wall.
    corners.push_back(from);
    Vector2 anchor = from;
    for (std::size_t i = 2; i < _waypoints.size(); ++i) {
        if (!_map.IsClearLine(anchor, _waypoints[i])) {
            anchor = _waypoints[i - 1];
            corners.push_back(anchor);
        }
    }
    corners.push_back(to);
}

}  // namespace engine
