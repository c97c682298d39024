#include "platform/engine/physics/BroadphaseGrid.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Keeps far or NaN coordinates within int range; such circles only meet others as far out.
std::int32_t CellCoordinate(float world, float cellSize) {
    constexpr float kLimit = static_cast<float>(std::numeric_limits<std::int32_t>::max() / 2);
    const float cell = std::floor(world / cellSize);
    if (!(cell > -kLimit)) {
        return static_cast<std::int32_t>(-kLimit);
    }
    return static_cast<std::int32_t>(std::min(cell, kLimit));
}

bool Overlap(const BroadphaseCircle& a, const BroadphaseCircle& b) {
    if ((a.meetsMask & b.layerBit) == 0 || (b.meetsMask & a.layerBit) == 0) {
        return false;
    }
    const Vector2 d = b.centre - a.centre;
    const float reach = a.radius + b.radius;
    return d.x * d.x + d.y * d.y < reach * reach;
}

}  // namespace

std::uint32_t BroadphaseGrid::BucketOf(Cell cell) const {
    // Row by row from the lowest cell, each row one bucket longer than the circles' box is wide,
    // so that the neighbours looked at beyond the box have buckets of their own.
    const auto x = static_cast<std::uint32_t>(cell.x) - static_cast<std::uint32_t>(_lowest.x);
    const auto z = static_cast<std::uint32_t>(cell.z) - static_cast<std::uint32_t>(_lowest.z);
    return (x + z * _rowLength) & _bucketMask;
}

void BroadphaseGrid::FileCircles(std::span<const BroadphaseCircle> circles, float cellSize) {
    const std::size_t count = circles.size();
    _cells.resize(count);
    _filed.resize(count);
    _lowest = {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()};
    Cell highest{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()};
    for (std::size_t i = 0; i < count; ++i) {
        const Cell cell{CellCoordinate(circles[i].centre.x, cellSize),
                        CellCoordinate(circles[i].centre.y, cellSize)};
        _cells[i] = cell;
        _lowest = {std::min(_lowest.x, cell.x), std::min(_lowest.z, cell.z)};
        highest = {std::max(highest.x, cell.x), std::max(highest.z, cell.z)};
    }
    // A box of cells that is small enough for the circles gets a bucket for every cell (and one
    // more row and column); a larger one wraps round a power of two of buckets, and cells far
    // apart may then share one.
    const auto span = [](std::int32_t low, std::int32_t high) {
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 2;
    };
    const std::uint64_t rowLength = span(_lowest.x, highest.x);
    const std::uint64_t boxBuckets = rowLength * span(_lowest.z, highest.z);
    std::size_t buckets;
    if (boxBuckets <= 8 * count + 64) {
        buckets = static_cast<std::size_t>(boxBuckets);
        _bucketMask = ~std::uint32_t{0};
        _rowLength = static_cast<std::uint32_t>(rowLength);
    } else {
        buckets = std::bit_ceil(std::max<std::size_t>(count * 4, 16));
        _bucketMask = static_cast<std::uint32_t>(buckets - 1);
        _rowLength = static_cast<std::uint32_t>(std::min<std::uint64_t>(rowLength, buckets));
    }
    _bucketStart.assign(buckets + 1, 0);
    for (std::size_t i = 0; i < count; ++i) {
        ++_bucketStart[BucketOf(_cells[i]) + 1];
    }
    for (std::size_t b = 0; b < buckets; ++b) {
        _bucketStart[b + 1] += _bucketStart[b];
    }
    // Fill each bucket from its start; that moves each start to the next bucket's, so shift back.
    for (std::size_t i = 0; i < count; ++i) {
        _filed[_bucketStart[BucketOf(_cells[i])]++] = {circles[i], _cells[i], static_cast<std::uint32_t>(i)};
    }
    for (std::size_t b = buckets; b > 0; --b) {
        _bucketStart[b] = _bucketStart[b - 1];
    }
    _bucketStart[0] = 0;
}

void BroadphaseGrid::PairWith(const Filed& filed, Cell cell, std::uint32_t from,
                              std::vector<CirclePair>& pairs) const {
    const std::uint32_t end = _bucketStart[BucketOf(cell) + 1];
    for (std::uint32_t k = from; k < end; ++k) {
        const Filed& other = _filed[k];
        // A bucket may hold other cells too.
        if (other.cell == cell && Overlap(filed.circle, other.circle)) {
            pairs.push_back({std::min(filed.index, other.index), std::max(filed.index, other.index)});
        }
    }
}

void BroadphaseGrid::FindPairs(std::span<const BroadphaseCircle> circles, std::vector<CirclePair>& pairs) {
    pairs.clear();
    float largest = 0.0f;
    for (const BroadphaseCircle& circle : circles) {
        largest = std::max(largest, circle.radius);
    }
    if (circles.size() < 2 || !(largest > 0.0f) || !std::isfinite(largest)) {
        return;
    }
    FileCircles(circles, 2.0f * largest);

    // Each circle meets the later circles of its own cell and those of the four neighbours ahead:
    // every pair of neighbouring cells once.
    constexpr Cell kAhead[] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (std::uint32_t k = 0; k < _filed.size(); ++k) {
        const Filed& filed = _filed[k];
        PairWith(filed, filed.cell, k + 1, pairs);
        for (const Cell& step : kAhead) {
            const Cell cell{filed.cell.x + step.x, filed.cell.z + step.z};
            PairWith(filed, cell, _bucketStart[BucketOf(cell)], pairs);
        }
    }
    SortPairs(circles.size(), pairs);
}

void BroadphaseGrid::SortPairs(std::size_t circleCount, std::vector<CirclePair>& pairs) {
    // A radix sort on the key first * count + second, eight bits a pass, least significant first:
    // linear in the pairs where a comparison sort would not be.
    const auto count = static_cast<std::uint64_t>(circleCount);
    const auto key = [count](const CirclePair& pair) { return pair.first * count + pair.second; };
    const int bits = std::bit_width(count * count);
    _sortedPairs.resize(pairs.size());
    for (int shift = 0; shift < bits; shift += 8) {
        std::array<std::uint32_t, 257> start{};
        for (const CirclePair& pair : pairs) {
            ++start[((key(pair) >> shift) & 0xFFu) + 1];
        }
        for (std::size_t digit = 0; digit < 256; ++digit) {
            start[digit + 1] += start[digit];
        }
        for (const CirclePair& pair : pairs) {
            _sortedPairs[start[(key(pair) >> shift) & 0xFFu]++] = pair;
        }
        pairs.swap(_sortedPairs);
    }
}

}  // namespace engine
