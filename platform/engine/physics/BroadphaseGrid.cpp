#include "platform/engine/physics/BroadphaseGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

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
    // effect is speed, as circles larger than it are looked at apart.
    const std::size_t stride = std::max<std::size_t>(circles.size() / kCellSizeSamples, 1);
    _extents.clear();
    for (std::size_t i = 0; i < circles.size(); i += stride) {
        if (std::isfinite(circles[i].radius)) {
            _extents.push_back(Extent(circles[i]));
        }
    }
    const auto typical = _extents.begin() + static_cast<std::ptrdiff_t>(_extents.size() * 9 / 10);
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

void BroadphaseGrid::FileCircles(std::span<const BroadphaseCircle> circles) {
    const auto count = static_cast<std::uint32_t>(circles.size());
    _placements.resize(count);
    _large.clear();
    // The passes work on locals: a store through a byte or an integer pointer may alias any member
    // of the same type, which would then be read from memory again for every circle.
    Placement* const placements = _placements.data();
    const float cellsPerUnit = _cellsPerUnit;
    const float largestFiled = 0.5f * _cellSize;
    struct Box {
        Cell lowest;
        Cell highest;
        std::uint32_t circleCount;
    };
    std::array<Box, kLayerCount> boxes;  // of the layers in `present` only
    std::uint32_t present = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const BroadphaseCircle& circle = circles[i];
        std::uint8_t layer = kApart;
        if (std::isfinite(circle.radius) && Extent(circle) > largestFiled) {
            _large.push_back({circle.centre, circle.radius, i, {}});
        } else if (std::isfinite(circle.radius)) {
            const Cell cell{CellCoordinate(circle.centre.x, cellsPerUnit),
                            CellCoordinate(circle.centre.y, cellsPerUnit)};
            const std::uint32_t layerBit = std::uint32_t{1} << circle.layer;
            Box& box = boxes[circle.layer];
            if ((present & layerBit) == 0) {
                present |= layerBit;
                box = {cell, cell, 0};
            }
            box.lowest = {std::min(box.lowest.x, cell.x), std::min(box.lowest.z, cell.z)};
            box.highest = {std::max(box.highest.x, cell.x), std::max(box.highest.z, cell.z)};
            ++box.circleCount;
            layer = static_cast<std::uint8_t>(circle.layer);
            placements[i].cell = cell;
        }
        placements[i].layer = layer;
    }
    _present = present;

    // Where each layer's cells go among the buckets.
    struct Layout {
        Cell lowest;
        std::uint32_t rowLength;
        std::uint32_t bucketMask;
        std::uint32_t firstBucket;
    };
    std::array<Layout, kLayerCount> layouts;  // of the layers in `present` only
    std::size_t buckets = 0;
    for (std::uint32_t layers = present; layers != 0; layers &= layers - 1) {
        const auto layer = static_cast<std::size_t>(std::countr_zero(layers));
        LayerGrid& grid = _grids[layer];
        grid = {boxes[layer].lowest, boxes[layer].highest};
        grid.circleCount = boxes[layer].circleCount;
        LayOutGrid(grid);
        grid.firstBucket = static_cast<std::uint32_t>(buckets);
        buckets += grid.wraps ? std::size_t{grid.bucketMask} + 1
                              : std::size_t{grid.rowLength} * CellsBetween(grid.lowest.z, grid.highest.z);
        layouts[layer] = {grid.lowest, grid.rowLength, grid.bucketMask, grid.firstBucket};
    }
    // Counted bucket by bucket, then each bucket filled from its end, later circles first: that
    // leaves its circles in index order and its count where it begins.
    _bucketStart.assign(buckets + 1, 0);
    std::uint32_t* const bucketStart = _bucketStart.data();
    for (std::uint32_t i = 0; i < count; ++i) {
        Placement& placement = placements[i];
        if (placement.layer == kApart) {
            continue;
        }
        const Layout& layout = layouts[placement.layer];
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
        if (placement.layer != kApart) {
            filedCircles[--bucketStart[placement.bucket]] = {circles[i].centre, circles[i].radius, i,
                                                             placement.cell};
        }
    }
    for (std::uint32_t layers = present; layers != 0; layers &= layers - 1) {
        LayerGrid& grid = _grids[static_cast<std::size_t>(std::countr_zero(layers))];
        grid.begin = bucketStart[grid.firstBucket];
        grid.end = grid.begin + grid.circleCount;
    }
}

template <class Visit>
void BroadphaseGrid::ForEachInCells(const LayerGrid& grid, Cell low, Cell high, std::uint32_t from,
                                    Visit&& visit) const {
    // A layer's circles all lie within its box of cells.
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

void BroadphaseGrid::PairWithCells(const Filed& circle, const LayerGrid& grid, Cell low, Cell high,
                                   std::uint32_t from, std::vector<CirclePair>& pairs) const {
    ForEachInCells(grid, low, high, from, [&](const Filed& other) {
        if (Overlap(circle.centre, circle.radius, other.centre, other.radius)) {
            AddPair(circle.index, other.index, pairs);
        }
    });
}

void BroadphaseGrid::PairWithinLayer(const LayerGrid& grid, std::vector<CirclePair>& pairs) const {
    // The later circles of the circle's own cell and those of the four neighbours ahead (the next
    // cell of its row and three of the row after): every pair of neighbouring cells once.
    for (std::uint32_t k = grid.begin; k < grid.end; ++k) {
        const Filed& circle = _filed[k];
        const Cell cell = circle.cell;
        PairWithCells(circle, grid, cell, cell, k + 1, pairs);
        PairWithCells(circle, grid, {cell.x + 1, cell.z}, {cell.x + 1, cell.z}, 0, pairs);
        PairWithCells(circle, grid, {cell.x - 1, cell.z + 1}, {cell.x + 1, cell.z + 1}, 0, pairs);
    }
}

void BroadphaseGrid::PairAcrossLayers(const LayerGrid& few, const LayerGrid& many,
                                      std::vector<CirclePair>& pairs) const {
    // Boxes more than a cell apart hold no pair.
    if (few.lowest.x > many.highest.x + 1 || many.lowest.x > few.highest.x + 1 ||
        few.lowest.z > many.highest.z + 1 || many.lowest.z > few.highest.z + 1) {
        return;
    }
    // The circles of one cell lie side by side (in runs, when the buckets wrap), and a crowd packs
    // many into a cell: the nine cells around a run are read once for all of it.
    for (std::uint32_t k = few.begin; k < few.end;) {
        const Cell cell = _filed[k].cell;
        std::uint32_t runEnd = k + 1;
        while (runEnd < few.end && _filed[runEnd].cell == cell) {
            ++runEnd;
        }
        ForEachInCells(many, {cell.x - 1, cell.z - 1}, {cell.x + 1, cell.z + 1}, 0, [&](const Filed& other) {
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

void BroadphaseGrid::PairLargeCircle(const Filed& large, const LayerGrid& grid,
                                     std::vector<CirclePair>& pairs) const {
    // The filed circles it can reach lie in the cells its reach plus the largest filed radius covers.
    const float reach = std::abs(large.radius) + 0.5f * _cellSize;
    const Cell low{std::max(grid.lowest.x, CellCoordinate(large.centre.x - reach, _cellsPerUnit)),
                   std::max(grid.lowest.z, CellCoordinate(large.centre.y - reach, _cellsPerUnit))};
    const Cell high{std::min(grid.highest.x, CellCoordinate(large.centre.x + reach, _cellsPerUnit)),
                    std::min(grid.highest.z, CellCoordinate(large.centre.y + reach, _cellsPerUnit))};
    if (low.x > high.x || low.z > high.z) {
        return;
    }
    // A sweep takes a step a row and reads the circles of the buckets the row covers: only those
    // of the cells it covers, or where the buckets wrap, all those sharing the buckets. Where
    // that comes to more than the layer holds, reading the whole layer is cheaper.
    const std::uint64_t rows = CellsBetween(low.z, high.z);
    const std::uint64_t buckets = std::uint64_t{grid.bucketMask} + 1;  // of a grid that wraps
    const bool readAll = grid.wraps ? rows * std::min(CellsBetween(low.x, high.x), buckets) > buckets
                                    : rows > grid.circleCount;
    if (readAll) {
        for (std::uint32_t k = grid.begin; k < grid.end; ++k) {
            const Filed& other = _filed[k];
            if (Overlap(large.centre, large.radius, other.centre, other.radius)) {
                AddPair(large.index, other.index, pairs);
            }
        }
        return;
    }
    PairWithCells(large, grid, low, high, 0, pairs);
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
    }
    for (std::size_t a = 0; a < _large.size(); ++a) {
        const Filed& large = _large[a];
        const std::uint32_t layer = circles[large.index].layer;
        for (std::uint32_t layers = _present; layers != 0; layers &= layers - 1) {
            const auto other = static_cast<std::uint32_t>(std::countr_zero(layers));
            if (Meet(meets, layer, other)) {
                PairLargeCircle(large, _grids[other], pairs);
            }
        }
        for (std::size_t b = a + 1; b < _large.size(); ++b) {
            const Filed& second = _large[b];
            if (Meet(meets, layer, circles[second.index].layer) &&
                Overlap(large.centre, large.radius, second.centre, second.radius)) {
                AddPair(large.index, second.index, pairs);
            }
        }
    }
    SortPairs(circles.size(), pairs);
}

void BroadphaseGrid::Reserve(std::size_t circles, std::size_t pairs) {
    _extents.reserve(2 * kCellSizeSamples);  // an even sample is at most twice as large
    _placements.reserve(circles);
    _large.reserve(circles);
    _filed.reserve(circles);
    // A layer's buckets are at most eight per circle and 64 more (see LayOutGrid).
    _bucketStart.reserve(8 * circles + 64 * std::size_t{kLayerCount} + 1);
    _sortedPairs.reserve(pairs);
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
