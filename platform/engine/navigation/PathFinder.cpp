#include "platform/engine/navigation/PathFinder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>

namespace engine {

namespace {

constexpr float kDiagonalCost = 1.41421356f;

struct Neighbour {
    int dx;
    int dz;
};
constexpr auto kNeighbours =
    std::to_array<Neighbour>({{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}});

// The octile distance in cells: exact for an open grid with these step costs, so A* stays optimal.
float Estimate(GridCell from, GridCell to) {
    const int dx = std::abs(from.x - to.x);
    const int dz = std::abs(from.z - to.z);
    return static_cast<float>(dx + dz) + (kDiagonalCost - 2.0f) * static_cast<float>(std::min(dx, dz));
}

// The cost a cell takes once it is closed: no cost is less, so a closed cell is never improved.
constexpr float kClosed = -std::numeric_limits<float>::infinity();

constexpr std::size_t kHeapArity = 4;
constexpr std::uint64_t kNoKey = std::numeric_limits<std::uint64_t>::max();

// The route table: 1024 sets of four slots, each with room for 24 waypoint cells (about 440 KB),
// enough for every pair of places that the crowds of a city walk between.
constexpr int kRouteSetBits = 10;
constexpr std::size_t kRouteSets = std::size_t{1} << kRouteSetBits;
constexpr std::size_t kRouteWays = 4;
constexpr std::size_t kRouteCellsPerSlot = 24;

std::uint64_t RouteKey(int start, int goal) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(start)) << 32 |
           static_cast<std::uint32_t>(goal);
}

}  // namespace

PathFinder::OpenList::OpenList(std::size_t cells) : _keys(cells + kHeapArity, kNoKey) {}

void PathFinder::OpenList::Clear() {
    std::fill_n(_keys.begin(), _count, kNoKey);
    _count = 0;
}

void PathFinder::OpenList::Push(float estimate, int cell) {
    const std::uint64_t key = static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(estimate)) << 32 |
                              static_cast<std::uint32_t>(cell);
    if (_count + kHeapArity >= _keys.size()) {
        _keys.resize(std::max<std::size_t>(_keys.size() * 2, 64), kNoKey);
    }
    Rise(_count++, key);
}

void PathFinder::OpenList::Rise(std::size_t hole, std::uint64_t key) {
    while (hole > 0) {
        const std::size_t parent = (hole - 1) / kHeapArity;
        if (_keys[parent] <= key) {
            break;
        }
        _keys[hole] = _keys[parent];
        hole = parent;
    }
    _keys[hole] = key;
}

int PathFinder::OpenList::PopCell() {
    const auto cell = static_cast<int>(static_cast<std::uint32_t>(_keys.front()));
    const std::uint64_t last = _keys[--_count];
    _keys[_count] = kNoKey;
    // Move the hole at the root down to a leaf along the least children, then let the last key
    // rise from there: it is large, so it rarely rises far, and the way down compares no more.
    std::size_t hole = 0;
    for (std::size_t first = 1; first < _count; first = hole * kHeapArity + 1) {
        const std::uint64_t* children = &_keys[first];
        const std::size_t left = children[1] < children[0] ? 1 : 0;
        const std::size_t right = children[3] < children[2] ? 3 : 2;
        const std::size_t least = first + (children[right] < children[left] ? right : left);
        _keys[hole] = _keys[least];
        hole = least;
    }
    Rise(hole, _count == 0 ? kNoKey : last);
    return cell;
}

PathFinder::RouteCache::RouteCache()
    : _keys(kRouteSets * kRouteWays, kNoKey),
      _lengths(kRouteSets * kRouteWays, 0),
      _cells(kRouteSets * kRouteWays * kRouteCellsPerSlot, 0),
      _nextToGo(kRouteSets, 0) {}

std::size_t PathFinder::RouteCache::SetOf(std::uint64_t key) const {
    // Fibonacci hashing: the top bits of the product mix both cells into the set number.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - kRouteSetBits));
}

std::optional<std::span<const int>> PathFinder::RouteCache::Find(int start, int goal) const {
    const std::uint64_t key = RouteKey(start, goal);
    const std::size_t first = SetOf(key) * kRouteWays;
    for (std::size_t slot = first; slot < first + kRouteWays; ++slot) {
        if (_keys[slot] == key) {
            return std::span<const int>(&_cells[slot * kRouteCellsPerSlot], _lengths[slot]);
        }
    }
    return std::nullopt;
}

void PathFinder::RouteCache::Keep(int start, int goal, std::span<const int> waypointCells) {
    if (waypointCells.size() > kRouteCellsPerSlot) {
        return;
    }
    const std::uint64_t key = RouteKey(start, goal);
    const std::size_t set = SetOf(key);
    const std::size_t slot = set * kRouteWays + _nextToGo[set];
    _nextToGo[set] = static_cast<std::uint8_t>((_nextToGo[set] + 1) % kRouteWays);
    _keys[slot] = key;
    _lengths[slot] = static_cast<std::uint8_t>(waypointCells.size());
    std::copy(waypointCells.begin(), waypointCells.end(),
              _cells.begin() + static_cast<std::ptrdiff_t>(slot * kRouteCellsPerSlot));
}

PathFinder::PathFinder(const WalkableMap& map)
    : _map(map), _open(static_cast<std::size_t>(map.width()) * static_cast<std::size_t>(map.depth())) {
    for (std::size_t n = 0; n < std::size(kNeighbours); ++n) {
        _indexSteps[n] = map.CellIndex({kNeighbours[n].dx, kNeighbours[n].dz});
    }
    const auto cells = static_cast<std::size_t>(map.width()) * static_cast<std::size_t>(map.depth());
    _cells.resize(cells, CellState{0.0f, -1, 0});
    _moves.resize(cells, 0);
    for (int z = 0; z < map.depth(); ++z) {
        for (int x = 0; x < map.width(); ++x) {
            std::uint8_t moves = 0;
            for (std::size_t n = 0; n < std::size(kNeighbours); ++n) {
                const GridCell next{x + kNeighbours[n].dx, z + kNeighbours[n].dz};
                const bool diagonal = kNeighbours[n].dx != 0 && kNeighbours[n].dz != 0;
                if (map.IsWalkable(next) && (!diagonal || (map.IsWalkable(GridCell{next.x, z}) &&
                                                           map.IsWalkable(GridCell{x, next.z})))) {
                    moves |= static_cast<std::uint8_t>(1u << n);
                }
            }
            _moves[static_cast<std::size_t>(map.CellIndex({x, z}))] = moves;
        }
    }
}

bool PathFinder::FindPath(Vector2 from, Vector2 to, std::vector<Vector2>& corners) {
    corners.clear();
    const GridCell start = _map.CellAt(from);
    const GridCell goal = _map.CellAt(to);
    if (!_map.IsWalkable(start) || !_map.IsWalkable(goal)) {
        return false;
    }
    const int startIndex = _map.CellIndex(start);
    const int goalIndex = _map.CellIndex(goal);
    if (const std::optional<std::span<const int>> found = _found.Find(startIndex, goalIndex)) {
        Straighten(from, to, *found, corners);
        return true;
    }
    if (!Search(start, goal)) {
        return false;
    }
    TraceWaypointCells(goalIndex);
    _found.Keep(startIndex, goalIndex, _waypointCells);
    Straighten(from, to, _waypointCells, corners);
    return true;
}

bool PathFinder::Search(GridCell start, GridCell goal) {
    if (++_generation == 0) {
        for (CellState& state : _cells) {
            state.visit = 0;
        }
        _generation = 1;
    }
    const auto touch = [this](int index) -> CellState& {
        CellState& state = _cells[static_cast<std::size_t>(index)];
        if (state.visit != _generation) {
            state = {std::numeric_limits<float>::infinity(), -1, _generation};
        }
        return state;
    };
    // Equal estimates go by cell index (the open list's order), so the route never depends on luck.
    const int startIndex = _map.CellIndex(start);
    const int goalIndex = _map.CellIndex(goal);
    touch(startIndex).cost = 0.0f;
    _open.Clear();
    _open.Push(Estimate(start, goal), startIndex);

    while (!_open.Empty()) {
        const int current = _open.PopCell();
        CellState& here = _cells[static_cast<std::size_t>(current)];
        if (here.cost == kClosed) {
            continue;
        }
        const float hereCost = here.cost;
        here.cost = kClosed;
        if (current == goalIndex) {
            return true;
        }
        const GridCell cell = _map.CellOfIndex(current);
        const std::uint8_t moves = _moves[static_cast<std::size_t>(current)];
        for (std::size_t n = 0; n < std::size(kNeighbours); ++n) {
            if ((moves >> n & 1u) == 0) {
                continue;
            }
            const GridCell next{cell.x + kNeighbours[n].dx, cell.z + kNeighbours[n].dz};
            const bool diagonal = kNeighbours[n].dx != 0 && kNeighbours[n].dz != 0;
            const int nextIndex = current + _indexSteps[n];
            CellState& there = touch(nextIndex);
            const float cost = hereCost + (diagonal ? kDiagonalCost : 1.0f);
            if (cost < there.cost) {  // never true for a closed cell
                there.cost = cost;
                there.parent = current;
                _open.Push(cost + Estimate(next, goal), nextIndex);
            }
        }
    }
    return false;
}

void PathFinder::TraceWaypointCells(int goalIndex) {
    _route.clear();
    for (int index = goalIndex; index != -1; index = _cells[static_cast<std::size_t>(index)].parent) {
        _route.push_back(index);
    }
    std::reverse(_route.begin(), _route.end());

    // The route's waypoints between its ends: the second cell, the cells where the route turns and
    // the last cell but one. Each leg between two waypoints is clear (a straight run of cells, or a
    // step into the next cell), so pulling the route straight tests lines only between waypoints,
    // not at every cell.
    const auto turns = [this](std::size_t i) {
        return _route[i] - _route[i - 1] != _route[i + 1] - _route[i];
    };
    _waypointCells.clear();
    for (std::size_t i = 1; i + 1 < _route.size(); ++i) {
        if (i == 1 || i + 2 == _route.size() || turns(i)) {
            _waypointCells.push_back(_route[i]);
        }
    }
}

void PathFinder::Straighten(Vector2 from, Vector2 to, std::span<const int> waypointCells,
                            std::vector<Vector2>& corners) {
    _waypoints.clear();
    _waypoints.push_back(from);
    for (const int cell : waypointCells) {
        _waypoints.push_back(_map.CellCenter(_map.CellOfIndex(cell)));
    }
    _waypoints.push_back(to);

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
