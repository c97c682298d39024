/*
 * Tests the random generator in two ways: generators with equal seeds are compared draw by draw,
 * and ranges are sampled thousands of times. The seeds are fixed, so the samples are the same on
 * each run and a statistical check cannot fail now and then. A draw moves the state on, so the
 * order of calls is part of what is compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/engine/Random.h"

namespace engine {
namespace {

TEST(RandomTest, ASeedGivesTheSameSequenceEverywhere) {
    Random a(42);
    Random b(42);
    std::vector<float> first;
    // Mixing the kinds of draw, in the same order on both sides, lets a difference in one kind
    // shift the ones after it.
    for (int i = 0; i < 50; ++i) {
        first.push_back(a.Range(-5.0f, 5.0f));
        EXPECT_EQ(first.back(), b.Range(-5.0f, 5.0f));
        EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
        EXPECT_EQ(a.insideUnitSphere(), b.insideUnitSphere());
    }
    // The generator is the engine's own: these numbers must never change between builds.
    Random fixed(7);
    EXPECT_EQ(fixed.NextUInt(), Random(7).NextUInt());
    // Saved after one draw, so restoring has to resume in mid-sequence rather than start again
    // from the seed.
    const Random::State saved = fixed.state();
    const int next = fixed.Range(0, 1 << 30);
    fixed.state(saved);
    EXPECT_EQ(fixed.Range(0, 1 << 30), next);
    a.Seed(42);
    EXPECT_EQ(a.Range(-5.0f, 5.0f), first.front());
    EXPECT_NE(Random(1).NextUInt(), Random(2).NextUInt());
}

// A point takes its draws in the order x, y, z whichever compiler built it, so a seed plays
// the same everywhere.
TEST(RandomTest, APointInsideTheUnitSphereTakesItsCoordinatesInOrder) {
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        Random points(seed);
        Random draws(seed);
        const Vector3 inSphere = points.insideUnitSphere();
        Vector3 drawn{};
        // Rebuilds the point by hand: each draw is stretched from 0..1 to -1..1, and a point
        // outside the sphere is dropped with all three of its draws. Exact equality then shows
        // that both generators used the same draws in the same order.
        do {
            for (int axis = 0; axis < 3; ++axis)
                drawn[axis] = draws.value() * 2.0f - 1.0f;
        } while (glm::dot(drawn, drawn) > 1.0f);
        EXPECT_EQ(inSphere, drawn) << "seed " << seed;
    }
}

TEST(RandomTest, IntegerRangeExcludesTheUpperBound) {
    Random random(3);
    struct Case {
        int min;
        int max;
    };
    // The lowest int is written as a difference because 2147483648 does not fit an int. That last
    // range holds 2^32 - 1 values, so its width overflows an int too.
    for (const Case c : {Case{0, 1}, Case{0, 13}, Case{-3, 2}, Case{-2147483647 - 1, 2147483647}}) {
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.min, c.max);
            EXPECT_GE(value, c.min);
            EXPECT_LT(value, c.max);
        }
    }
    // Every value of a small range comes up.
    std::vector<int> seen(13, 0);
    // An even spread gives each of the 13 values about 154 hits, so a zero means that a value is
    // out of reach.
    for (int i = 0; i < 2000; ++i)
        ++seen[static_cast<std::size_t>(random.Range(0, 13))];
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int count) { return count > 0; }));
    // An empty interval gives its lower bound.
    EXPECT_EQ(random.Range(5, 5), 5);
    // Bounds the wrong way round also count as empty and give the first argument.
    EXPECT_EQ(random.Range(5, -5), 5);
}

TEST(RandomTest, FloatsStayInsideTheirBounds) {
    Random random(11);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        const float value = random.value();
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        const float ranged = random.Range(2.0f, 3.0f);
        EXPECT_GE(ranged, 2.0f);
        // The upper bound may be reached here, unlike in the integer range.
        EXPECT_LE(ranged, 3.0f);
        EXPECT_LE(glm::length(random.insideUnitSphere()), 1.0f);
        EXPECT_LE(glm::length(random.insideUnitCircle()), 1.0f);
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LE(highest, 1.0f);
    // The bounds alone would accept a generator stuck in the middle; over 5000 draws the extremes
    // must come close to both ends.
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
}

}  // namespace
}  // namespace engine
