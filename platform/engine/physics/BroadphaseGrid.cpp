#include "platform/engine/physics/BroadphaseGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "platform/engine/physics/BurstRoom.h"

namespace engine {

namespace {

// The cell of a coordinate, by cells per unit (the exact reciprocal of a power-of-two cell size).
// Keeps far or NaN coordinates within int range; such circles only meet others as far out.
std::int32_t CellCoordinate(float world, float cellsPerUnit) {
    constexpr float kLimit = static_cast<float>(std::numeric_limits<std::int32_t>::max()) / 2.0f;
    const float scaled = world * cellsPerUnit;
    if (!(scaled > -kLimit)) {
        return static_cast<std::int32_t>(-kLimit);
    }
    if (scaled >= kLimit) {
        return static_cast<std::int32_t>(kLimit);
    }
    // The floor, from the conversion that truncates: cheaper than std::floor without SSE4.
    const auto truncated = static_cast<std::int32_t>(scaled);
    return static_cast<float>(truncated) > scaled ? truncated - 1 : truncated;
}

// The smallest power of two not below `size` (positive and finite).
float PowerOfTwoAtLeast(float size) {
    int exponent = 0;
    const float mantissa = std::frexp(size, &exponent);  // in [0.5, 1)
    return std::ldexp(1.0f, mantissa == 0.5f ? exponent - 1 : exponent);
}

// How far a circle reaches for the grid: a negative radius still counts by its size.
float Extent(const BroadphaseCircle& circle) {
    return std::abs(circle.radius);
}

bool Meet(const BroadphaseGrid::LayerMasks& meets, std::uint32_t a, std::uint32_t b) {
    return (meets[a] >> b & 1u) != 0 && (meets[b] >> a & 1u) != 0;
}

bool Overlap(Vector2 aCentre, float aRadius, Vector2 bCentre, float bRadius) {
    const Vector2 d = bCentre - aCentre;
    const float reach = aRadius + bRadius;
    return d.x * d.x + d.y * d.y < reach * reach;
}

void AddPair(std::uint32_t a, std::uint32_t b, std::vector<CirclePair>& pairs) {
    pairs.push_back({std::min(a, b), std::max(a, b)});
}

std::uint64_t CellsBetween(std::int32_t low, std::int32_t high) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
}

}  // namespace

float BroadphaseGrid::ChooseCellSize(std::span<const BroadphaseCircle> circles) {
    // The typical radius from an even sample of the circles: a cheap, fixed choice whose only
    // effect is speed, as circles larger than half a cell are looked at apart.
    const std::size_t stride = std::max<std::size_t>(circles.size() / kCellSizeSamples, 1);
    _extents.clear();
    for (std::size_t i = 0; i < circles.size(); i += stride) {
        if (std::isfinite(circles[i].radius)) {
            _extents.push_back(Extent(circles[i]));
        }
    }
    const auto typical = _extents.begin() + static_cast<std::ptrdiff_t>(_extents.size() / 2);
    if (!_extents.empty()) {
        std::nth_element(_extents.begin(), typical, _extents.end());
        if (*typical > 0.0f) {
            return 2.0f * *typical;
        }
    }
    // Nearly every circle a point (or none sampled has a size): the cells are sized by the largest.
    float largest = 0.0f;
    for (const BroadphaseCircle& circle : circles) {
        if (std::isfinite(circle.radius)) {
            largest = std::max(largest, Extent(circle));
        }
    }
    return 2.0f * largest;
}

void BroadphaseGrid::LayOutGrid(LayerGrid& grid) const {
    // A box of cells that is small enough for the circles gets a bucket for every cell; a larger
    // one wraps round a power of two of buckets, and cells far apart may then share one.
    const std::uint64_t rowLength = CellsBetween(grid.lowest.x, grid.highest.x);
    const std::uint64_t boxBuckets = rowLength * CellsBetween(grid.lowest.z, grid.highest.z);
    grid.wraps = boxBuckets > 8 * std::uint64_t{grid.circleCount} + 64;
    if (!grid.wraps) {
        grid.bucketMask = ~std::uint32_t{0};
        grid.rowLength = static_cast<std::uint32_t>(rowLength);
        return;
    }
    const std::size_t buckets = std::bit_ceil(std::max<std::size_t>(std::size_t{grid.circleCount} * 4, 16));
    grid.bucketMask = static_cast<std::uint32_t>(buckets - 1);
    grid.rowLength = static_cast<std::uint32_t>(std::min<std::uint64_t>(rowLength, buckets));
}

BroadphaseGrid::Cell BroadphaseGrid::LargeCell(Vector2 centre) const {
    return {CellCoordinate(centre.x, _largeCellsPerUnit), CellCoordinate(centre.y, _largeCellsPerUnit)};
}

void BroadphaseGrid::Box::Add(Cell cell) {
    lowest = {std::min(lowest.x, cell.x), std::min(lowest.z, cell.z)};
    highest = {std::max(highest.x, cell.x), std::max(highest.z, cell.z)};
    ++circleCount;
}

float BroadphaseGrid::PlaceCircles(std::span<const BroadphaseCircle> circles, Boxes& boxes) {
    const auto count = static_cast<std::uint32_t>(circles.size());
    _placements.resize(count);
    _large.clear();
    // The pass works on locals: a store through a byte or an integer pointer may alias any member
    // of the same type, which would then be read from memory again for every circle.
    Placement* const placements = _placements.data();
    const float cellsPerUnit = _cellsPerUnit;
    const float largestFiled = 0.5f * _cellSize;
    std::uint32_t present = 0;
    std::uint32_t largeLayers = 0;
    float largestExtent = 0.0f;
    for (std::uint32_t i = 0; i < count; ++i) {
        const BroadphaseCircle& circle = circles[i];
        std::uint8_t grid = kApart;
        if (std::isfinite(circle.radius) && Extent(circle) > largestFiled) {
            _large.push_back(i);
            largeLayers |= std::uint32_t{1} << circle.layer;
            largestExtent = std::max(largestExtent, Extent(circle));
            grid = kLargeGrid;
        } else if (std::isfinite(circle.radius)) {
            const Cell cell{CellCoordinate(circle.centre.x, cellsPerUnit),
                            CellCoordinate(circle.centre.y, cellsPerUnit)};
            const std::uint32_t layerBit = std::uint32_t{1} << circle.layer;
            Box& box = boxes[circle.layer];
            if ((present & layerBit) == 0) {
                present |= layerBit;
                box = {cell, cell, 0};
            }
            box.Add(cell);
            grid = static_cast<std::uint8_t>(circle.layer);
            placements[i].cell = cell;
        }
        placements[i].grid = grid;
    }
    _present = present;
    _largeLayers = largeLayers;
    return largestExtent;
}

void BroadphaseGrid::PlaceLargeCircles(std::span<const BroadphaseCircle> circles, float largestExtent,
                                       Boxes& boxes) {
    // The coarse cells hold a large circle and whatever it can reach from the cells around: two
    // large circles, or a large one and a filed one, are less than two coarse cells apart.
    const float largeCell = largestExtent + 0.5f * _cellSize;
    _largeCellsPerUnit = std::isfinite(largeCell) ? 1.0f / PowerOfTwoAtLeast(largeCell) : 0.0f;
    Box& largeBox = boxes[kLargeGrid];
    for (std::size_t k = 0; k < _large.size(); ++k) {
        const std::uint32_t i = _large[k];
        const Cell cell = LargeCell(circles[i].centre);
        if (k == 0) {
            largeBox = {cell, cell, 0};
        }
        largeBox.Add(cell);
        _placements[i].cell = cell;
    }
}

std::size_t BroadphaseGrid::LayOutGrids(const Boxes& boxes, Layouts& layouts) {
    std::size_t buckets = 0;
    const auto layOut = [&](std::size_t index) {
        LayerGrid& grid = _grids[index];
        grid = {boxes[index].lowest, boxes[index].highest};
        grid.circleCount = boxes[index].circleCount;
        LayOutGrid(grid);
        grid.firstBucket = static_cast<std::uint32_t>(buckets);
        buckets += grid.wraps ? std::size_t{grid.bucketMask} + 1
                              : std::size_t{grid.rowLength} * CellsBetween(grid.lowest.z, grid.highest.z);
        layouts[index] = {grid.lowest, grid.rowLength, grid.bucketMask, grid.firstBucket};
    };
    for (std::uint32_t layers = _present; layers != 0; layers &= layers - 1) {
        layOut(static_cast<std::size_t>(std::countr_zero(layers)));
    }
    _grids[kLargeGrid] = {};
    if (!_large.empty()) {
        layOut(kLargeGrid);
    }
    return buckets;
}

void BroadphaseGrid::SortIntoBuckets(std::span<const BroadphaseCircle> circles, const Layouts& layouts,
                                     std::size_t buckets) {
    // Counted bucket by bucket, then each bucket filled from its end, later circles first: that
    // leaves its circles in index order and its count where it begins. On locals, as in
    // PlaceCircles.
    const auto count = static_cast<std::uint32_t>(circles.size());
    Placement* const placements = _placements.data();
    _bucketStart.assign(buckets + 1, 0);
    std::uint32_t* const bucketStart = _bucketStart.data();
    for (std::uint32_t i = 0; i < count; ++i) {
        Placement& placement = placements[i];
        if (placement.grid == kApart) {
            continue;
        }
        const Layout& layout = layouts[placement.grid];
        const auto x =
            static_cast<std::uint32_t>(placement.cell.x) - static_cast<std::uint32_t>(layout.lowest.x);
        const auto z =
            static_cast<std::uint32_t>(placement.cell.z) - static_cast<std::uint32_t>(layout.lowest.z);
        placement.bucket = layout.firstBucket + ((x + z * layout.rowLength) & layout.bucketMask);
        ++bucketStart[placement.bucket];
    }
    for (std::size_t b = 1; b < buckets; ++b) {
        bucketStart[b] += bucketStart[b - 1];
    }
    const std::uint32_t filed = buckets > 0 ? bucketStart[buckets - 1] : 0;
    bucketStart[buckets] = filed;
    _filed.resize(filed);
    Filed* const filedCircles = _filed.data();
    for (std::uint32_t i = count; i-- > 0;) {
        const Placement& placement = placements[i];
        if (placement.grid != kApart) {
            filedCircles[--bucketStart[placement.bucket]] = {circles[i].centre, circles[i].radius, i,
                                                             placement.cell};
        }
    }
}

void BroadphaseGrid::LocateGrids() {
    const auto locate = [&](LayerGrid& grid) {
        grid.begin = _bucketStart[grid.firstBucket];
        grid.end = grid.begin + grid.circleCount;
    };
    for (std::uint32_t layers = _present; layers != 0; layers &= layers - 1) {
        locate(_grids[static_cast<std::size_t>(std::countr_zero(layers))]);
    }
    locate(_grids[kLargeGrid]);
}

void BroadphaseGrid::FileCircles(std::span<const BroadphaseCircle> circles) {
    Boxes boxes;  // of the layers in `_present` and, if any, the large circles
    const float largestExtent = PlaceCircles(circles, boxes);
    PlaceLargeCircles(circles, largestExtent, boxes);
    Layouts layouts;  // of the grids in `boxes` only
    const std::size_t buckets = LayOutGrids(boxes, layouts);
    SortIntoBuckets(circles, layouts, buckets);
    LocateGrids();
}

template <class Visit>
void BroadphaseGrid::ForEachInCells(const LayerGrid& grid, Cell low, Cell high, std::uint32_t from,
                                    Visit&& visit) const {
    // A grid's circles all lie within its box of cells (a grid looked at has circles).
    low = {std::max(low.x, grid.lowest.x), std::max(low.z, grid.lowest.z)};
    high = {std::min(high.x, grid.highest.x), std::min(high.z, grid.highest.z)};
    if (low.x > high.x || low.z > high.z) {
        return;
    }
    const auto visitRange = [&](std::uint32_t begin, std::uint32_t end, std::int32_t z) {
        for (std::uint32_t k = std::max(from, begin); k < end; ++k) {
            const Filed& other = _filed[k];
            // Buckets that wrap hold cells of other rows and columns too.
            if (!grid.wraps || (other.cell.z == z && other.cell.x >= low.x && other.cell.x <= high.x)) {
                visit(other);
            }
        }
    };
    // The cells of a row lie in neighbouring buckets (round the end when they wrap): a sweep a row.
    const auto first = static_cast<std::uint32_t>(low.x) - static_cast<std::uint32_t>(grid.lowest.x);
    const std::uint32_t width = static_cast<std::uint32_t>(high.x) - static_cast<std::uint32_t>(low.x) + 1;
    const std::uint32_t buckets = grid.bucketMask + 1;  // of a grid that wraps
    for (std::int32_t z = low.z; z <= high.z; ++z) {
        const std::uint32_t row =
            first +
            (static_cast<std::uint32_t>(z) - static_cast<std::uint32_t>(grid.lowest.z)) * grid.rowLength;
        if (!grid.wraps) {
            visitRange(_bucketStart[grid.firstBucket + row], _bucketStart[grid.firstBucket + row + width], z);
            continue;
        }
        if (width >= buckets) {
            visitRange(grid.begin, grid.end, z);
            continue;
        }
        const std::uint32_t start = row & grid.bucketMask;
        const std::uint32_t end = start + width;
        visitRange(_bucketStart[grid.firstBucket + start],
                   _bucketStart[grid.firstBucket + std::min(end, buckets)], z);
        if (end > buckets) {
            visitRange(_bucketStart[grid.firstBucket], _bucketStart[grid.firstBucket + end - buckets], z);
        }
    }
}

template <class Meets>
void BroadphaseGrid::PairWithCells(const Filed& circle, const LayerGrid& grid, Cell low, Cell high,
                                   std::uint32_t from, Meets&& meets, std::vector<CirclePair>& pairs) const {
    ForEachInCells(grid, low, high, from, [&](const Filed& other) {
        if (meets(other) && Overlap(circle.centre, circle.radius, other.centre, other.radius)) {
            AddPair(circle.index, other.index, pairs);
        }
    });
}

void BroadphaseGrid::PairWithinLayer(const LayerGrid& grid, std::vector<CirclePair>& pairs) const {
    // The later circles of the circle's own cell and those of the four neighbours ahead (the next
    // cell of its row and three of the row after): every pair of neighbouring cells once.
    const auto any = [](const Filed&) { return true; };
    for (std::uint32_t k = grid.begin; k < grid.end; ++k) {
        const Filed& circle = _filed[k];
        const Cell cell = circle.cell;
        PairWithCells(circle, grid, cell, cell, k + 1, any, pairs);
        PairWithCells(circle, grid, {cell.x + 1, cell.z}, {cell.x + 1, cell.z}, 0, any, pairs);
        PairWithCells(circle, grid, {cell.x - 1, cell.z + 1}, {cell.x + 1, cell.z + 1}, 0, any, pairs);
    }
}

template <class CellOf, class Meets>
void BroadphaseGrid::PairRuns(const LayerGrid& few, const LayerGrid& many, CellOf&& cellOf, Meets&& meets,
                              std::vector<CirclePair>& pairs) const {
    // The circles of one cell lie side by side (in runs, when the buckets wrap), and a crowd packs
    // many into a cell: the nine cells around a run are read once for all of it.
    if (few.begin == few.end) {
        return;
    }
    Cell next = cellOf(_filed[few.begin]);
    for (std::uint32_t k = few.begin; k < few.end;) {
        const Cell cell = next;
        std::uint32_t runEnd = k + 1;
        for (; runEnd < few.end; ++runEnd) {
            next = cellOf(_filed[runEnd]);
            if (!(next == cell)) {
                break;
            }
        }
        ForEachInCells(many, {cell.x - 1, cell.z - 1}, {cell.x + 1, cell.z + 1}, 0, [&](const Filed& other) {
            if (!meets(other)) {
                return;
            }
            for (std::uint32_t j = k; j < runEnd; ++j) {
                const Filed& circle = _filed[j];
                if (Overlap(circle.centre, circle.radius, other.centre, other.radius)) {
                    AddPair(circle.index, other.index, pairs);
                }
            }
        });
        k = runEnd;
    }
}

void BroadphaseGrid::PairAcrossLayers(const LayerGrid& few, const LayerGrid& many,
                                      std::vector<CirclePair>& pairs) const {
    // Boxes more than a cell apart hold no pair.
    if (few.lowest.x > many.highest.x + 1 || many.lowest.x > few.highest.x + 1 ||
        few.lowest.z > many.highest.z + 1 || many.lowest.z > few.highest.z + 1) {
        return;
    }
    PairRuns(
        few, many, [](const Filed& circle) { return circle.cell; }, [](const Filed&) { return true; }, pairs);
}

void BroadphaseGrid::FindLargeReaches() {
    // The filed circles a large one can reach lie in the cells its reach plus the largest filed
    // radius covers.
    const LayerGrid& grid = _grids[kLargeGrid];
    _largeReaches.clear();
    for (std::uint32_t k = grid.begin; k < grid.end; ++k) {
        const Filed& large = _filed[k];
        const float reach = std::abs(large.radius) + 0.5f * _cellSize;
        _largeReaches.push_back({{CellCoordinate(large.centre.x - reach, _cellsPerUnit),
                                  CellCoordinate(large.centre.y - reach, _cellsPerUnit)},
                                 {CellCoordinate(large.centre.x + reach, _cellsPerUnit),
                                  CellCoordinate(large.centre.y + reach, _cellsPerUnit)}});
    }
}

bool BroadphaseGrid::CellsInReach(std::uint32_t k, const LayerGrid& grid, Cell& low, Cell& high) const {
    const Reach& reach = _largeReaches[k - _grids[kLargeGrid].begin];
    low = {std::max(grid.lowest.x, reach.low.x), std::max(grid.lowest.z, reach.low.z)};
    high = {std::min(grid.highest.x, reach.high.x), std::min(grid.highest.z, reach.high.z)};
    return low.x <= high.x && low.z <= high.z;
}

bool BroadphaseGrid::ReadsWholeLayer(const LayerGrid& grid, Cell low, Cell high) {
    // A sweep takes a step a row and reads the circles of the buckets the row covers: only those
    // of the cells it covers, or where the buckets wrap, all those sharing the buckets. Where
    // that comes to more than the layer holds, reading the whole layer is cheaper.
    const std::uint64_t rows = CellsBetween(low.z, high.z);
    const std::uint64_t buckets = std::uint64_t{grid.bucketMask} + 1;  // of a grid that wraps
    return grid.wraps ? rows * std::min(CellsBetween(low.x, high.x), buckets) > buckets
                      : rows > grid.circleCount;
}

void BroadphaseGrid::PairLargeCircle(const Filed& large, const LayerGrid& grid, Cell low, Cell high,
                                     std::vector<CirclePair>& pairs) const {
    if (ReadsWholeLayer(grid, low, high)) {
        for (std::uint32_t k = grid.begin; k < grid.end; ++k) {
            const Filed& other = _filed[k];
            if (Overlap(large.centre, large.radius, other.centre, other.radius)) {
                AddPair(large.index, other.index, pairs);
            }
        }
        return;
    }
    PairWithCells(
        large, grid, low, high, 0, [](const Filed&) { return true; }, pairs);
}

void BroadphaseGrid::PairLayerWithLarge(std::uint32_t layer, std::span<const BroadphaseCircle> circles,
                                        const LayerMasks& meets, std::vector<CirclePair>& pairs) const {
    const LayerGrid& grid = _grids[layer];
    const LayerGrid& largeGrid = _grids[kLargeGrid];
    const auto meetsLayer = [&](const Filed& large) {
        return Meet(meets, layer, circles[large.index].layer);
    };
    // What each large circle would read of the layer: a step a row of the cells it reaches, or
    // the whole layer. Looking the large circles up instead costs each run of the layer's
    // circles about three sweeps of the coarse grid.
    std::uint64_t scanning = 0;
    for (std::uint32_t k = largeGrid.begin; k < largeGrid.end; ++k) {
        Cell low;
        Cell high;
        if (meetsLayer(_filed[k]) && CellsInReach(k, grid, low, high)) {
            scanning += ReadsWholeLayer(grid, low, high) ? grid.circleCount : CellsBetween(low.z, high.z);
        }
    }
    if (scanning > 3 * std::uint64_t{grid.circleCount}) {
        PairRuns(
            grid, largeGrid, [this](const Filed& circle) { return LargeCell(circle.centre); }, meetsLayer,
            pairs);
        return;
    }
    for (std::uint32_t k = largeGrid.begin; k < largeGrid.end; ++k) {
        Cell low;
        Cell high;
        if (meetsLayer(_filed[k]) && CellsInReach(k, grid, low, high)) {
            PairLargeCircle(_filed[k], grid, low, high, pairs);
        }
    }
}

void BroadphaseGrid::PairLargeCircles(std::span<const BroadphaseCircle> circles, const LayerMasks& meets,
                                      std::vector<CirclePair>& pairs) const {
    // Two large circles are less than two coarse cells apart: each looks at the later circles of
    // the 25 cells around its own, so each pair is seen once.
    const LayerGrid& grid = _grids[kLargeGrid];
    for (std::uint32_t k = grid.begin; k < grid.end; ++k) {
        const Filed& large = _filed[k];
        const std::uint32_t layer = circles[large.index].layer;
        PairWithCells(
            large, grid, {large.cell.x - 2, large.cell.z - 2}, {large.cell.x + 2, large.cell.z + 2}, k + 1,
            [&](const Filed& other) { return Meet(meets, layer, circles[other.index].layer); }, pairs);
    }
}

void BroadphaseGrid::FindPairs(std::span<const BroadphaseCircle> circles, const LayerMasks& meets,
                               std::vector<CirclePair>& pairs) {
    pairs.clear();
    if (circles.size() < 2) {
        return;
    }
    const float diameter = ChooseCellSize(circles);
    if (!(diameter > 0.0f)) {
        return;  // no circle has a size: none overlaps
    }
    // A power of two, so that a position times cells per unit is exact: cells are found as a
    // division would find them, for the price of a product.
    _cellSize = std::isfinite(diameter) ? PowerOfTwoAtLeast(diameter) : diameter;
    _cellsPerUnit = 1.0f / _cellSize;
    FileCircles(circles);
    FindLargeReaches();

    for (std::uint32_t layers = _present; layers != 0; layers &= layers - 1) {
        const auto layer = static_cast<std::uint32_t>(std::countr_zero(layers));
        const LayerGrid& grid = _grids[layer];
        if (Meet(meets, layer, layer)) {
            PairWithinLayer(grid, pairs);
        }
        for (std::uint32_t later = layers & (layers - 1); later != 0; later &= later - 1) {
            const auto other = static_cast<std::uint32_t>(std::countr_zero(later));
            if (!Meet(meets, layer, other)) {
                continue;
            }
            const LayerGrid& otherGrid = _grids[other];
            if (grid.circleCount <= otherGrid.circleCount) {
                PairAcrossLayers(grid, otherGrid, pairs);
            } else {
                PairAcrossLayers(otherGrid, grid, pairs);
            }
        }
        if ((meets[layer] & _largeLayers) != 0) {
            PairLayerWithLarge(layer, circles, meets, pairs);
        }
    }
    PairLargeCircles(circles, meets, pairs);
    SortPairs(circles.size(), pairs);
}

void BroadphaseGrid::Reserve(std::size_t circles, std::size_t pairs) {
    _extents.reserve(2 * kCellSizeSamples);  // an even sample is at most twice as large
    _placements.reserve(circles);
    _large.reserve(circles);
    _largeReaches.reserve(circles);
    _filed.reserve(circles);
    // A grid's buckets are at most eight per circle and 64 more (see LayOutGrid).
    _bucketStart.reserve(8 * circles + 64 * (std::size_t{kLayerCount} + 1) + 1);
    _sortedPairs.reserve(pairs);
}

void BroadphaseGrid::GiveBackBurst(std::size_t pairs) {
    engine::GiveBackBurst(_sortedPairs, pairs);
}

void BroadphaseGrid::SortPairs(std::size_t circleCount, std::vector<CirclePair>& pairs) {
    // A radix sort on the key first * count + second, least significant digit first: linear in
    // the pairs where a comparison sort would not be. Wider digits, so fewer passes, for a burst
    // of pairs that outweighs the larger table of digits.
    constexpr int kWideDigit = 11;
    const int digitBits = pairs.size() > (std::size_t{1} << (kWideDigit + 1)) ? kWideDigit : 8;
    const std::uint64_t digitMask = (std::uint64_t{1} << digitBits) - 1;
    const auto count = static_cast<std::uint64_t>(circleCount);
    const auto key = [count](const CirclePair& pair) { return pair.first * count + pair.second; };
    const int bits = static_cast<int>(std::bit_width(count * count));
    _sortedPairs.resize(pairs.size());
    std::array<std::uint32_t, (std::size_t{1} << kWideDigit) + 1> start;
    for (int shift = 0; shift < bits; shift += digitBits) {
        std::fill_n(start.begin(), digitMask + 2, 0u);
        for (const CirclePair& pair : pairs) {
            ++start[((key(pair) >> shift) & digitMask) + 1];
        }
        for (std::size_t digit = 0; digit <= digitMask; ++digit) {
            start[digit + 1] += start[digit];
        }
        for (const CirclePair& pair : pairs) {
            _sortedPairs[start[(key(pair) >> shift) & digitMask]++] = pair;
        }
        pairs.swap(_sortedPairs);
    }
}

}  // namespace engine
