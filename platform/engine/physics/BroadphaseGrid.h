#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// A circle of the ground plane as the broadphase sees it: where it is, how big and on which layer
// (0..31).
struct BroadphaseCircle {
    Vector2 centre{0.0f};
    float radius = 0.0f;
    std::uint32_t layer = 0;
};

// Two circles that overlap, by their indices in the set; `first` < `second`.
struct CirclePair {
    std::uint32_t first = 0;
    std::uint32_t second = 0;

    friend bool operator==(const CirclePair&, const CirclePair&) = default;
    friend auto operator<=>(const CirclePair&, const CirclePair&) = default;
};

// Finds the overlapping circles of a set with one uniform grid per layer, so that a circle is
// only ever compared with circles of the layers its own meets: layers that ignore themselves (a
// crowd, the pedestrians) cost nothing among their own members.
//
// Cells are as wide as the power of two at or above two typical radii (the radius that half of an
// even sample of the circles do not exceed). The circles larger than half a cell (a city's
// buildings, a grown crowd's leader) are filed apart, all layers together, in a coarse grid whose
// cells are as wide as the largest of them reaches. Against a layer, either each large circle
// reads the layer's cells its reach covers, or the layer's circles look up the large ones in the
// coarse cells around them: whichever reads fewer cells and circles.
// The circles of a layer are numbered cell by cell into buckets, row by row, and copied into them
// by a counting sort, so that a bucket is read in one sweep. Within a layer that meets itself each
// circle looks at the later circles of its own cell and at four neighbours ahead, so each pair of
// cells is seen once; between two layers the circles of the smaller one look at the nine cells
// around them in the other's grid. A layer whose box of cells is small enough for its circles
// gets a bucket for each cell; a sparse one wraps round a power of two of buckets, and only then
// are the cells of a bucket told apart. The work is linear in the circles and the pairs found,
// and once warm it allocates nothing.
class BroadphaseGrid {
public:
    static constexpr int kLayerCount = 32;
    // For each layer, the layers it meets, one bit each.
    using LayerMasks = std::array<std::uint32_t, kLayerCount>;

    // Fills `pairs` with every pair of circles (by index into `circles`) that overlap and whose
    // layers meet both ways, sorted by first index and then second. A circle whose radius is not
    // finite meets nothing.
    void FindPairs(std::span<const BroadphaseCircle> circles, const LayerMasks& meets,
                   std::vector<CirclePair>& pairs);

    // Makes room for sets of up to `circles` circles and `pairs` pairs.
    void Reserve(std::size_t circles, std::size_t pairs);
    // Gives back what a burst of more than twice `pairs` pairs grew the grid's lists to, once the
    // pairs are back within `pairs`.
    void GiveBackBurst(std::size_t pairs);

private:
    struct Cell {
        std::int32_t x;
        std::int32_t z;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    // A circle as filed: what the pair test reads, side by side, so that a bucket is read in one sweep.
    struct Filed {
        Vector2 centre;
        float radius;
        std::uint32_t index;
        Cell cell;
    };
    // Where a circle goes: the grid it is filed in (a layer's, kLargeGrid or kApart), and there its
    // cell and bucket.
    struct Placement {
        Cell cell;
        std::uint32_t bucket;
        std::uint8_t grid;
    };
    // A grid of cells: its box of cells and where its buckets and circles lie.
    struct LayerGrid {
        Cell lowest;
        Cell highest;
        std::uint32_t rowLength = 0;
        std::uint32_t bucketMask = 0;  // all ones unless the buckets wrap
        bool wraps = false;
        std::uint32_t firstBucket = 0;
        std::uint32_t circleCount = 0;
        std::uint32_t begin = 0;  // its circles in `_filed`
        std::uint32_t end = 0;
    };

    static constexpr std::uint8_t kLargeGrid = kLayerCount;  // the coarse grid of the large circles
    static constexpr std::uint8_t kApart = 0xFF;             // a circle filed in no grid
    static constexpr std::size_t kCellSizeSamples = 64;

    // The box of cells a grid's circles lie in, and how many there are.
    struct Box {
        Cell lowest;
        Cell highest;
        std::uint32_t circleCount;
        void Add(Cell cell);
    };
    using Boxes = std::array<Box, kLayerCount + 1>;  // by grid, as `_grids`
    // Where a grid's cells go among the buckets: what filing a circle reads of its grid.
    struct Layout {
        Cell lowest;
        std::uint32_t rowLength;
        std::uint32_t bucketMask;
        std::uint32_t firstBucket;
    };
    using Layouts = std::array<Layout, kLayerCount + 1>;

    float ChooseCellSize(std::span<const BroadphaseCircle> circles);
    // Files every circle into its grid's buckets, in the steps below.
    void FileCircles(std::span<const BroadphaseCircle> circles);
    // Picks each circle's grid and cell and the box of each layer's cells; the large circles are
    // only listed. Returns the largest extent among them.
    float PlaceCircles(std::span<const BroadphaseCircle> circles, Boxes& boxes);
    // Sizes the coarse grid by the largest extent and gives each large circle its coarse cell.
    void PlaceLargeCircles(std::span<const BroadphaseCircle> circles, float largestExtent, Boxes& boxes);
    // Lays out each grid that has circles after the ones before it; returns the buckets in all.
    std::size_t LayOutGrids(const Boxes& boxes, Layouts& layouts);
    void LayOutGrid(LayerGrid& grid) const;
    // Copies the placed circles into `_filed`, bucket by bucket, with a counting sort.
    void SortIntoBuckets(std::span<const BroadphaseCircle> circles, const Layouts& layouts,
                         std::size_t buckets);
    // Where each grid's circles begin and end in `_filed`.
    void LocateGrids();
    // The cell of the large circles' coarse grid that holds `centre`.
    Cell LargeCell(Vector2 centre) const;
    // Calls `visit(const Filed&)` for the circles of the cells `low`..`high` in `grid` that lie
    // from `from` on in `_filed`.
    template <class Visit>
    void ForEachInCells(const LayerGrid& grid, Cell low, Cell high, std::uint32_t from, Visit&& visit) const;
    // Adds the pairs of `circle` with the circles of the cells `low`..`high` in `grid` that lie
    // from `from` on and that `meets(other)` lets it meet.
    template <class Meets>
    void PairWithCells(const Filed& circle, const LayerGrid& grid, Cell low, Cell high, std::uint32_t from,
                       Meets&& meets, std::vector<CirclePair>& pairs) const;
    void PairWithinLayer(const LayerGrid& grid, std::vector<CirclePair>& pairs) const;
    // Each run of circles of `few` that share a cell (as `cellOf(const Filed&)` gives it) reads the
    // nine cells around that cell in `many` once, for the candidates `meets(other)` accepts.
    template <class CellOf, class Meets>
    void PairRuns(const LayerGrid& few, const LayerGrid& many, CellOf&& cellOf, Meets&& meets,
                  std::vector<CirclePair>& pairs) const;
    void PairAcrossLayers(const LayerGrid& few, const LayerGrid& many, std::vector<CirclePair>& pairs) const;
    // The pairs of the large circles with the circles of one layer, and among themselves.
    void PairLayerWithLarge(std::uint32_t layer, std::span<const BroadphaseCircle> circles,
                            const LayerMasks& meets, std::vector<CirclePair>& pairs) const;
    void PairLargeCircles(std::span<const BroadphaseCircle> circles, const LayerMasks& meets,
                          std::vector<CirclePair>& pairs) const;
    // The cells a large circle can reach a filed one from, for each circle of the large grid.
    void FindLargeReaches();
    // Those cells of the large circle at `k` in `_filed` that lie in `grid`'s box; false when none.
    bool CellsInReach(std::uint32_t k, const LayerGrid& grid, Cell& low, Cell& high) const;
    // Whether reading those cells costs more than reading the whole layer.
    static bool ReadsWholeLayer(const LayerGrid& grid, Cell low, Cell high);
    void PairLargeCircle(const Filed& large, const LayerGrid& grid, Cell low, Cell high,
                         std::vector<CirclePair>& pairs) const;
    void SortPairs(std::size_t circleCount, std::vector<CirclePair>& pairs);

    float _cellSize = 1.0f;
    float _cellsPerUnit = 1.0f;
    float _largeCellsPerUnit = 1.0f;
    std::uint32_t _present = 0;                       // the layers that have circles in their grids
    std::uint32_t _largeLayers = 0;                   // the layers that have large circles
    std::array<LayerGrid, kLayerCount + 1> _grids{};  // by layer, then the large circles' grid
    std::vector<float> _extents;                      // scratch of ChooseCellSize
    std::vector<Placement> _placements;               // by index
    std::vector<std::uint32_t> _large;                // the indices of the large circles
    struct Reach {
        Cell low;
        Cell high;
    };
    std::vector<Reach> _largeReaches;         // in the large grid's order
    std::vector<std::uint32_t> _bucketStart;  // where each bucket begins in `_filed`
    std::vector<Filed> _filed;                // grid by grid, bucket by bucket, by index within one
    std::vector<CirclePair> _sortedPairs;
};

}  // namespace engine
