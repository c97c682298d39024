#include "platform/engine/navigation/WalkableMap.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

#include <glm/geometric.hpp>

namespace engine {

namespace {

// The cell coordinate of a world coordinate, clamped to -1..count so that far or NaN input stays safe.
// The floor of the offset in cells is taken by truncation once the offset is known not to be
// negative: the same cell as std::floor gives, without its slow emulation on the baseline
// instruction set (a floor is at least 0, or at least count, exactly when the offset is).
int CellCoordinate(float world, float origin, float cellSize, int count) {
    const float offset = (world - origin) / cellSize;
    if (!(offset >= 0.0f)) {
        return -1;
    }
    return offset >= static_cast<float>(count) ? count : static_cast<int>(offset);
}

// How far points handed out stay inside their cell, so that rounding never puts them in a neighbour.
constexpr float kInsetFraction = 1e-3f;

}  // namespace

std::optional<std::string> WalkableMapSizeProblem(Vector2 extent, float cellSize) {
    const double cells = std::ceil(double(extent.x) / cellSize) * std::ceil(double(extent.y) / cellSize);
    if (!(cells > kMostWalkableCells))
        return std::nullopt;
    std::ostringstream problem;
    problem << "an area of " << extent.x << " by " << extent.y << " in cells of " << cellSize << " has "
            << cells << " cells, more than a map can have (" << static_cast<long long>(kMostWalkableCells)
            << "): make the cells larger or the area smaller";
    return problem.str();
}

WalkableMap::WalkableMap(const WalkableMapDesc& desc)
    : _origin(desc.min), _cellSize(desc.cellSize), _groundHeight(desc.groundHeight) {
    if (!(desc.cellSize > 0.0f)) {
        throw std::invalid_argument("walkable map: the cell size must be positive");
    }
    if (!(desc.max.x > desc.min.x) || !(desc.max.y > desc.min.y)) {
        throw std::invalid_argument("walkable map: the bounds are empty");
    }
    if (const std::optional<std::string> problem = WalkableMapSizeProblem(desc.max - desc.min, _cellSize)) {
        throw std::invalid_argument("walkable map: " + *problem);
    }
    _width = static_cast<int>(std::ceil((desc.max.x - desc.min.x) / _cellSize));
    _depth = static_cast<int>(std::ceil((desc.max.y - desc.min.y) / _cellSize));
    _walkable.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_depth), 1);

    for (const GroundRect& building : desc.buildings) {
        const Vector2 min = building.min - desc.buildingClearance;
        const Vector2 max = building.max + desc.buildingClearance;
        // Cells that overlap the footprint with some area; a footprint edge on a cell edge spares the cell.
        const int x0 = CellCoordinate(min.x, _origin.x, _cellSize, _width);
        const int z0 = CellCoordinate(min.y, _origin.y, _cellSize, _depth);
        const int x1 = CellCoordinate(max.x, _origin.x, _cellSize, _width);
        const int z1 = CellCoordinate(max.y, _origin.y, _cellSize, _depth);
        for (int z = std::max(z0, 0); z <= std::min(z1, _depth - 1); ++z) {
            for (int x = std::max(x0, 0); x <= std::min(x1, _width - 1); ++x) {
                const Vector2 cellMin =
                    _origin + Vector2(static_cast<float>(x), static_cast<float>(z)) * _cellSize;
                const Vector2 cellMax = cellMin + _cellSize;
                if (cellMin.x < max.x && cellMax.x > min.x && cellMin.y < max.y && cellMax.y > min.y) {
                    _walkable[static_cast<std::size_t>(CellIndex({x, z}))] = 0;
                }
            }
        }
    }
    MarkCellsNearWalls();
}

void WalkableMap::MarkCellsNearWalls() {
    _nearWall.assign(_walkable.size(), 0);
    for (int z = 0; z < _depth; ++z) {
        for (int x = 0; x < _width; ++x) {
            bool near = false;
            for (int nz = z - 1; nz <= z + 1 && !near; ++nz) {
                for (int nx = x - 1; nx <= x + 1 && !near; ++nx) {
                    near = !IsWalkable(GridCell{nx, nz});
                }
            }
            _nearWall[static_cast<std::size_t>(CellIndex({x, z}))] = near ? 1 : 0;
        }
    }
}

GridCell WalkableMap::CellAt(Vector2 point) const {
    return {CellCoordinate(point.x, _origin.x, _cellSize, _width),
            CellCoordinate(point.y, _origin.y, _cellSize, _depth)};
}

Vector2 WalkableMap::CellCenter(GridCell cell) const {
    return _origin + (Vector2(static_cast<float>(cell.x), static_cast<float>(cell.z)) + 0.5f) * _cellSize;
}

std::optional<Vector2> WalkableMap::NearestWalkable(Vector2 point, float maxDistance) const {
    if (!(maxDistance >= 0.0f)) {
        return std::nullopt;
    }
    if (IsWalkable(point)) {
        return point;
    }
    // Scan every cell whose square could lie within reach; the first of equally near points wins.
    const int x0 = std::max(CellCoordinate(point.x - maxDistance, _origin.x, _cellSize, _width), 0);
    const int z0 = std::max(CellCoordinate(point.y - maxDistance, _origin.y, _cellSize, _depth), 0);
    const int x1 = std::min(CellCoordinate(point.x + maxDistance, _origin.x, _cellSize, _width), _width - 1);
    const int z1 = std::min(CellCoordinate(point.y + maxDistance, _origin.y, _cellSize, _depth), _depth - 1);
    const float inset = kInsetFraction * _cellSize;
    std::optional<Vector2> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            if (_walkable[static_cast<std::size_t>(CellIndex({x, z}))] == 0) {
                continue;
            }
            const Vector2 cellMin =
                _origin + Vector2(static_cast<float>(x), static_cast<float>(z)) * _cellSize;
            const Vector2 closest = glm::clamp(point, cellMin, cellMin + _cellSize);
            const float distance = glm::distance(point, closest);
            if (distance <= maxDistance && distance < nearestDistance) {
                nearestDistance = distance;
                // Step inside the cell along the axes that were clamped; if the point still sits
                // on the edge of a blocked cell, inside along both.
                const Vector2 pulled = closest + glm::sign(point - closest) * -inset;
                nearest = IsWalkable(pulled)
                              ? pulled
                              : glm::clamp(point, cellMin + inset, cellMin + _cellSize - inset);
            }
        }
    }
    return nearest;
}

bool WalkableMap::IsClearLine(Vector2 from, Vector2 to) const {
    GridCell cell = CellAt(from);
    const GridCell end = CellAt(to);
    if (!IsWalkable(cell) || !IsWalkable(end)) {
        return false;
    }
    // Walk the cells the segment crosses; t runs from 0 at `from` to 1 at `to`.
    const Vector2 delta = to - from;
    const int stepX = delta.x > 0.0f ? 1 : (delta.x < 0.0f ? -1 : 0);
    const int stepZ = delta.y > 0.0f ? 1 : (delta.y < 0.0f ? -1 : 0);
    const auto firstCrossing = [&](int step, int coordinate, float start, float origin, float d) {
        if (step == 0) {
            return std::numeric_limits<float>::infinity();
        }
        const float edge = origin + static_cast<float>(step > 0 ? coordinate + 1 : coordinate) * _cellSize;
        return (edge - start) / d;
    };
    float nextX = firstCrossing(stepX, cell.x, from.x, _origin.x, delta.x);
    float nextZ = firstCrossing(stepZ, cell.z, from.y, _origin.y, delta.y);
    const float spanX = stepX != 0 ? _cellSize / std::abs(delta.x) : 0.0f;
    const float spanZ = stepZ != 0 ? _cellSize / std::abs(delta.y) : 0.0f;
    constexpr float kCornerTolerance = 1e-5f;

    while (cell != end) {
        const bool canStepX = cell.x != end.x;
        const bool canStepZ = cell.z != end.z;
        if (canStepX && canStepZ && std::abs(nextX - nextZ) <= kCornerTolerance) {
            // Through a corner: both cells beside it must be open, or the line would clip a wall.
            if (!IsWalkable(GridCell{cell.x + stepX, cell.z}) ||
                !IsWalkable(GridCell{cell.x, cell.z + stepZ})) {
                return false;
            }
            cell.x += stepX;
            cell.z += stepZ;
            nextX += spanX;
            nextZ += spanZ;
        } else if (canStepX && (!canStepZ || nextX < nextZ)) {
            cell.x += stepX;
            nextX += spanX;
        } else {
            cell.z += stepZ;
            nextZ += spanZ;
        }
        if (!IsWalkable(cell)) {
            return false;
        }
    }
    return true;
}

Vector2 WalkableMap::Slide(Vector2 from, Vector2 offset) const {
    Vector2 position = from;
    GridCell cell = CellAt(from);
    const Vector2 moved = from + offset;
    // A move that stays in its cell crosses no wall, and most moves of a frame do: tested first,
    // it spares the near-wall test, which crowds along the buildings would make a guess. A move
    // of less than a cell on each axis ends in the cell or one of its eight neighbours: from a
    // cell near no wall, that is walkable ground whatever the way.
    if (CellAt(moved) == cell ||
        (!IsNearWall(cell) && std::abs(offset.x) < _cellSize && std::abs(offset.y) < _cellSize)) {
        return moved;
    }
    position.x += MoveAlongAxis(position, cell, 0, offset.x);
    position.y += MoveAlongAxis(position, cell, 1, offset.y);
    return position;
}

float WalkableMap::MoveAlongAxis(Vector2 from, GridCell& cell, int axis, float delta) const {
    if (delta == 0.0f) {
        return 0.0f;
    }
    const int count = axis == 0 ? _width : _depth;
    const float origin = _origin[axis];
    const int step = delta > 0.0f ? 1 : -1;
    int& coordinate = axis == 0 ? cell.x : cell.z;
    const int start = coordinate;
    // The cell where the whole move ends: also the cell of the moved point, which is worked out
    // from the same sum.
    const int last = CellCoordinate(from[axis] + delta, origin, _cellSize, count);
    while (coordinate != last) {
        coordinate += step;
        if (!IsWalkable(cell)) {
            const float edge =
                origin + static_cast<float>(step > 0 ? coordinate : coordinate + 1) * _cellSize;
            const float allowed = edge - static_cast<float>(step) * kInsetFraction * _cellSize - from[axis];
            // Never backwards: a point already pressed against the wall stays where it is.
            if (!(allowed * static_cast<float>(step) > 0.0f)) {
                coordinate = start;
                return 0.0f;
            }
            coordinate = CellCoordinate(from[axis] + allowed, origin, _cellSize, count);
            return allowed;
        }
    }
    return delta;
}

}  // namespace engine
