#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/navigation/WalkableMap.h"

namespace engine {

// Finds routes over a walkable map: A* over its cells (eight neighbours, no cutting of wall
// corners), then the cell route is pulled straight wherever the line between two points is clear.
// Its search buffers are kept between calls, so a warm finder allocates only when a route grows
// longer than any before. Agents mostly walk between a few places, so the same two cells are
// asked for again and again: the cells that shape each route found are kept, by its start and
// goal cell.
class PathFinder {
public:
    explicit PathFinder(const WalkableMap& map);

    // Writes the corners of a route from `from` to `to` into `corners`, `from` first and `to` last.
    // Both ends must be walkable; false (and `corners` empty) when they are not or no route joins them.
    bool FindPath(Vector2 from, Vector2 to, std::vector<Vector2>& corners);

private:
    // The cells still to visit, lowest estimate first and equal estimates by cell index. Each entry
    // is one key, the estimate's bits above the cell index: estimates are never negative, so their
    // bits order as the numbers do and one integer comparison orders two entries. A four-way heap:
    // half the levels of a binary one, and an entry's four children are 32 bytes side by side (in
    // one cache line for half the entries, across two for the other half). The slots past the last
    // entry hold the largest key, so every entry has four children to compare.
    class OpenList {
    public:
        // Room for as many entries as the map has cells, so that a search grows the list only in
        // the rare case that stale entries for improved cells outnumber them.
        explicit OpenList(std::size_t cells);
        void Clear();
        bool Empty() const { return _count == 0; }
        void Push(float estimate, int cell);
        int PopCell();

    private:
        // Puts `key` at `hole`, or higher up where its parents are larger.
        void Rise(std::size_t hole, std::uint64_t key);

        std::vector<std::uint64_t> _keys;
        std::size_t _count = 0;
    };
    // Routes found, by start and goal cell: a search depends on nothing else, as the map never
    // changes under a finder. A route is kept as its waypoint cells between the two ends, which is
    // all that pulling it straight for other ends in the same cells needs. The table is made with
    // the finder: four routes in each set of a fixed number, the oldest of a set giving way to a
    // new one; a route with more waypoint cells than a slot holds is not kept.
    class RouteCache {
    public:
        RouteCache();
        std::optional<std::span<const int>> Find(int start, int goal) const;
        void Keep(int start, int goal, std::span<const int> waypointCells);

    private:
        std::size_t SetOf(std::uint64_t key) const;

        std::vector<std::uint64_t> _keys;     // by slot; the largest key marks an empty slot
        std::vector<std::uint8_t> _lengths;   // by slot
        std::vector<int> _cells;              // by slot, a fixed run of waypoint cells each
        std::vector<std::uint8_t> _nextToGo;  // by set: the slot that gives way next
    };
    // The search state of one cell, side by side so that visiting a cell reads one cache line;
    // valid only when `visit` equals the current search's stamp. A closed cell's cost is minus
    // infinity: its route is settled, and only its parent is read again.
    struct CellState {
        float cost;
        int parent;
        std::uint32_t visit;
    };

    bool Search(GridCell start, GridCell goal);
    void TraceWaypointCells(int goalIndex);
    void Straighten(Vector2 from, Vector2 to, std::span<const int> waypointCells,
                    std::vector<Vector2>& corners);

    const WalkableMap& _map;
    // By cell: the moves (one bit per neighbour, in the order of the search) that stay on walkable
    // cells without cutting a wall's corner; the map never changes under a finder.
    std::vector<std::uint8_t> _moves;
    std::vector<CellState> _cells;
    std::uint32_t _generation = 0;
    // By move (in the order of the search): how far the cell index steps.
    std::array<int, 8> _indexSteps;
    OpenList _open;
    std::vector<int> _route;
    std::vector<int> _waypointCells;
    std::vector<Vector2> _waypoints;
    RouteCache _found;
};

}  // namespace engine
