#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// Points of the ground plane: `x` is the world x and `y` the world z.
inline Vector2 GroundPoint(const Vector3& world) {
    return {world.x, world.z};
}

// An axis-aligned rectangle of the ground plane, such as a building's footprint.
struct GroundRect {
    Vector2 min{0.0f};
    Vector2 max{0.0f};
};

// What a walkable map is made from: the streets are the area within `min`..`max` that no building covers.
struct WalkableMapDesc {
    Vector2 min{0.0f};
    Vector2 max{0.0f};
    float cellSize = 0.5f;
    float groundHeight = 0.0f;    // world y of every walkable point
    float buildingClearance = 0;  // buildings grow by this much so that agents keep off their walls
    std::vector<GroundRect> buildings;
};

// The most cells a walkable map has: with the route search's lists a cell costs about 22 bytes, so
// the largest map and its search take some 23 MB (the city has 8,100 cells).
inline constexpr double kMostWalkableCells = 1024.0 * 1024.0;

// What is wrong with a map `extent` wide (x) and deep (y) in square cells of `cellSize`: more cells
// than kMostWalkableCells. Nothing when it is fine or has no cells at all. The cells are counted
// before any conversion to an integer, so that no size or cell size overflows it.
std::optional<std::string> WalkableMapSizeProblem(Vector2 extent, float cellSize);

struct GridCell {
    int x = 0;
    int z = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// The walkable area of the ground plane, rasterised into square cells: a cell is walkable unless a
// building (grown by the clearance) overlaps it. Every query is read-only and allocates nothing.
class WalkableMap {
public:
    // Throws std::invalid_argument when the bounds are empty, the cell size is not positive or the
    // map would have too many cells (WalkableMapSizeProblem).
    explicit WalkableMap(const WalkableMapDesc& desc);

    int width() const { return _width; }
    int depth() const { return _depth; }
    float cellSize() const { return _cellSize; }
    float groundHeight() const { return _groundHeight; }

    GridCell CellAt(Vector2 point) const;
    Vector2 CellCenter(GridCell cell) const;
    int CellIndex(GridCell cell) const { return cell.z * _width + cell.x; }
    GridCell CellOfIndex(int index) const { return {index % _width, index / _width}; }
    bool Contains(GridCell cell) const {
        return cell.x >= 0 && cell.z >= 0 && cell.x < _width && cell.z < _depth;
    }

    bool IsWalkable(GridCell cell) const { return Contains(cell) && _walkable[CellIndex(cell)] != 0; }
    bool IsWalkable(Vector2 point) const { return IsWalkable(CellAt(point)); }
    // True when a cell of the map, or one of its eight neighbours, is not walkable (off the map
    // counts as not walkable): only from such a cell can a short move end in a wall.
    bool IsNearWall(GridCell cell) const { return _nearWall[static_cast<std::size_t>(CellIndex(cell))] != 0; }

    // The walkable point nearest to `point` no farther than `maxDistance`; none when there is none.
    std::optional<Vector2> NearestWalkable(Vector2 point, float maxDistance) const;

    // True when every cell that the segment touches is walkable (corners count for both sides).
    bool IsClearLine(Vector2 from, Vector2 to) const;

    // Where a move by `offset` from `from` ends when walls stop it: each axis in turn goes as far as
    // the walkable cells let it, so a move into a wall slides along it.
    Vector2 Slide(Vector2 from, Vector2 offset) const;

private:
    // How far `from` moves by `delta` along one axis (0 x, 1 z) before a wall stops it; `cell`,
    // the cell of `from`, becomes the cell of the moved point.
    float MoveAlongAxis(Vector2 from, GridCell& cell, int axis, float delta) const;
    // Fills `_nearWall` from `_walkable`.
    void MarkCellsNearWalls();

    Vector2 _origin;
    float _cellSize;
    float _groundHeight;
    int _width;
    int _depth;
    std::vector<std::uint8_t> _walkable;
    std::vector<std::uint8_t> _nearWall;
};

}  // namespace engine
