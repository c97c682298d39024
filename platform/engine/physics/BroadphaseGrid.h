#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// A circle of the ground plane as the broadphase sees it: where it is, how big, which layer it is
// on and which layers it meets.
struct BroadphaseCircle {
    Vector2 centre{0.0f};
    float radius = 0.0f;
    std::uint32_t layerBit = 0;
    std::uint32_t meetsMask = 0;
};

// Two circles that overlap, by their indices in the set; `first` < `second`.
struct CirclePair {
    std::uint32_t first = 0;
    std::uint32_t second = 0;

    friend bool operator==(const CirclePair&, const CirclePair&) = default;
    friend auto operator<=>(const CirclePair&, const CirclePair&) = default;
};

// Finds the overlapping circles of a set with a uniform grid: each circle is filed under the cell of
// its centre, the cells being as wide as the largest circle, so that overlapping circles always
// share a cell or neighbouring ones. Cells are numbered row by row into buckets and the circles
// copied into them by a counting sort, so that the cells of a row lie side by side in memory; each
// cell is then checked against itself and four of its neighbours, so every pair is looked at once.
// The work is linear in the circles and the pairs found, and once warm it allocates nothing.
class BroadphaseGrid {
public:
    // Fills `pairs` with every pair of circles (by index into `circles`) that overlap and whose
    // layers meet both ways, sorted by first index and then second.
    void FindPairs(std::span<const BroadphaseCircle> circles, std::vector<CirclePair>& pairs);

private:
    struct Cell {
        std::int32_t x;
        std::int32_t z;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    // A circle as filed: its data and cell side by side, so that a bucket is read in one sweep.
    struct Filed {
        BroadphaseCircle circle;
        Cell cell;
        std::uint32_t index;
    };

    std::uint32_t BucketOf(Cell cell) const;
    void FileCircles(std::span<const BroadphaseCircle> circles, float cellSize);
    // Adds the pairs of `filed` with the circles of `cell` that lie in `_filed` from `from` on.
    void PairWith(const Filed& filed, Cell cell, std::uint32_t from, std::vector<CirclePair>& pairs) const;
    void SortPairs(std::size_t circleCount, std::vector<CirclePair>& pairs);

    std::uint32_t _bucketMask = 0;
    Cell _lowest{0, 0};
    std::uint32_t _rowLength = 1;
    std::vector<Cell> _cells;                 // the cell of each circle, by index
    std::vector<std::uint32_t> _bucketStart;  // where each bucket begins in `_filed`
    std::vector<Filed> _filed;                // bucket by bucket, by index within one
    std::vector<CirclePair> _sortedPairs;
};

}  // namespace engine
