#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/navigation/WalkableMap.h"

namespace engine {

// Finds routes over a walkable map: A* over its cells (eight neighbours, no cutting of wall
// corners), then the cell route is pulled straight wherever the line between two points is clear.
// Its search buffers are kept between calls, so a warm finder allocates only when a route grows
// longer than any before.
class PathFinder {
public:
    explicit PathFinder(const WalkableMap& map);

    // Writes the corners of a route from `from` to `to` into `corners`, `from` first and `to` last.
    // Both ends must be walkable; false (and `corners` empty) when they are not or no route joins them.
    bool FindPath(Vector2 from, Vector2 to, std::vector<Vector2>& corners);

private:
    struct OpenEntry {
        float estimate;
        int cell;
    };

    bool Search(GridCell start, GridCell goal);
    void Straighten(Vector2 from, Vector2 to, int goalIndex, std::vector<Vector2>& corners);
    bool IsFresh(int index) const { return _visit[static_cast<std::size_t>(index)] == _generation; }

    const WalkableMap& _map;
    // Per-cell search state, valid for a cell only when its visit stamp equals the current search.
    std::vector<float> _cost;
    std::vector<int> _parent;
    std::vector<std::uint32_t> _visit;
    std::vector<std::uint8_t> _closed;
    std::uint32_t _generation = 0;
    std::vector<OpenEntry> _open;
    std::vector<int> _route;
    std::vector<Vector2> _waypoints;
};

}  // namespace engine
