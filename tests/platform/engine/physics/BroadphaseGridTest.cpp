#include "platform/engine/physics/BroadphaseGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t kAllLayers = ~std::uint32_t{0};

BroadphaseCircle Circle(float x, float z, float radius, std::uint32_t layer = 0) {
    return {{x, z}, radius, layer};
}

BroadphaseGrid::LayerMasks AllMeet() {
    BroadphaseGrid::LayerMasks meets;
    meets.fill(kAllLayers);
    return meets;
}

std::vector<CirclePair> BruteForcePairs(const std::vector<BroadphaseCircle>& circles,
                                        const BroadphaseGrid::LayerMasks& meets) {
    std::vector<CirclePair> pairs;
    for (std::uint32_t i = 0; i < circles.size(); ++i) {
        for (std::uint32_t j = i + 1; j < circles.size(); ++j) {
            const BroadphaseCircle& a = circles[i];
            const BroadphaseCircle& b = circles[j];
            const Vector2 d = b.centre - a.centre;
            const float reach = a.radius + b.radius;
            if ((meets[a.layer] >> b.layer & 1u) != 0 && (meets[b.layer] >> a.layer & 1u) != 0 &&
                d.x * d.x + d.y * d.y < reach * reach) {
                pairs.push_back({i, j});
            }
        }
    }
    return pairs;
}

struct Layout {
    const char* name;
    int count;
    Vector2 extent;  // circles are placed in 0..extent
    int clumps;      // along x, circles gather at this many places (none: spread evenly)
};

// A square crowd, and a long thin street whose rows of cells are longer than the grid has buckets.
const Layout kLayouts[] = {{"crowd", 2000, {80.0f, 80.0f}, 0}, {"street", 400, {3000.0f, 12.0f}, 40}};

class BroadphaseGridLayoutTest : public ::testing::TestWithParam<Layout> {};

TEST_P(BroadphaseGridLayoutTest, FindsExactlyTheOverlapsThatCheckingEveryPairFinds) {
    const Layout& layout = GetParam();
    std::mt19937 generator(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::uniform_real_distribution<float> size(0.1f, 1.5f);
    std::uniform_int_distribution<int> layer(0, 3);
    // Layer 1 ignores itself, as a crowd does; layer 3 meets only layers 2 and 3; the others meet
    // everything. One circle in a hundred is far larger than the rest.
    BroadphaseGrid::LayerMasks meets = AllMeet();
    meets[1] = ~0b10u;
    meets[3] = 0b1100u;
    std::vector<BroadphaseCircle> circles;
    for (int i = 0; i < layout.count; ++i) {
        const auto l = static_cast<std::uint32_t>(layer(generator));
        const float clumps = static_cast<float>(layout.clumps);
        const float along =
            layout.clumps > 0 ? std::floor(unit(generator) * clumps) / clumps : unit(generator);
        circles.push_back(Circle(along * layout.extent.x + unit(generator) * 2.0f,
                                 unit(generator) * layout.extent.y, i % 100 == 0 ? 6.0f : size(generator),
                                 l));
    }
    BroadphaseGrid grid;
    std::vector<CirclePair> pairs;
    grid.FindPairs(circles, meets, pairs);
    const std::vector<CirclePair> expected = BruteForcePairs(circles, meets);
    EXPECT_GT(expected.size(), 100u);
    EXPECT_EQ(pairs, expected);

    // Moved circles: the warm grid gives the new answer.
    for (BroadphaseCircle& circle : circles) {
        circle.centre += Vector2(0.7f, -0.3f) * circle.radius;
    }
    grid.FindPairs(circles, meets, pairs);
    EXPECT_EQ(pairs, BruteForcePairs(circles, meets));
}

INSTANTIATE_TEST_SUITE_P(Layouts, BroadphaseGridLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<Layout>& info) {
                             return std::string(info.param.name);
                         });

// Crowds packed tens to a cell, each on a layer that ignores itself, among lone circles spread
// thinly over a wide field (a grid whose buckets wrap) and large circles: the shape of a match.
// A few large circles each read the cells they reach; a city of them is looked up from the
// others. The large ones lie on two layers, one of which meets neither itself nor the lone
// circles. Several seeds, so that reads of a row that wrap round the last bucket happen too.
class BroadphaseGridMatchTest : public ::testing::TestWithParam<int> {};

TEST_P(BroadphaseGridMatchTest,
       PackedCrowdsAmongThinlySpreadCirclesFindTheOverlapsThatCheckingEveryPairFinds) {
    constexpr std::uint32_t kLoneLayer = 4;
    constexpr std::uint32_t kAloofLayer = 5;
    BroadphaseGrid::LayerMasks meets = AllMeet();
    for (std::uint32_t layer = 1; layer <= kLoneLayer; ++layer) {
        meets[layer] &= ~(1u << layer);
    }
    meets[kAloofLayer] &= ~(1u << kAloofLayer | 1u << kLoneLayer);
    BroadphaseGrid grid;
    std::vector<CirclePair> pairs;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        std::mt19937 generator(seed);
        std::uniform_real_distribution<float> field(-150.0f, 150.0f);
        std::uniform_real_distribution<float> packed(-2.5f, 2.5f);
        std::vector<BroadphaseCircle> circles;
        for (int i = 0; i < 600; ++i) {
            circles.push_back(Circle(field(generator), field(generator), 0.5f, kLoneLayer));
        }
        for (std::uint32_t crowd = 1; crowd < kLoneLayer; ++crowd) {
            // Two crowds share a place, so that they overlap each other too.
            const Vector2 centre =
                crowd == 3 ? circles[600].centre : Vector2(field(generator), field(generator));
            for (int i = 0; i < 300; ++i) {
                circles.push_back(
                    Circle(centre.x + packed(generator), centre.y + packed(generator), 0.5f, crowd));
            }
        }
        for (int i = 0; i < GetParam(); ++i) {
            circles.push_back(Circle(field(generator), field(generator), i % 3 == 0 ? 4.0f : 15.0f,
                                     i % 4 == 0 ? kAloofLayer : 0));
        }
        std::shuffle(circles.begin(), circles.end(), generator);
        grid.FindPairs(circles, meets, pairs);
        EXPECT_EQ(pairs, BruteForcePairs(circles, meets)) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(LargeCircles, BroadphaseGridMatchTest, ::testing::Values(10, 150),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 10 ? std::string("Few") : std::string("ACity");
                         });

// A few circles far apart along a row share buckets that wrap round; the neighbours of a circle
// are found wherever the cells around it fall among those buckets.
TEST(BroadphaseGridTest, NeighboursAreFoundWhereverWrappingBucketsPutTheirCells) {
    BroadphaseGrid::LayerMasks meets = AllMeet();
    meets[1] = ~0b10u;
    meets[2] = ~0b100u;
    BroadphaseGrid grid;
    std::vector<CirclePair> pairs;
    for (int x = 0; x < 40; ++x) {
        const auto at = static_cast<float>(x);
        const std::vector circles{Circle(0.5f, 0, 0.5f, 1), Circle(300.5f, 0, 0.5f, 1),
                                  Circle(600.5f, 0, 0.5f, 1), Circle(at + 1.1f, 0, 0.5f, 1),
                                  Circle(at + 0.5f, 0.3f, 0.5f, 2)};
        grid.FindPairs(circles, meets, pairs);
        EXPECT_EQ(pairs, BruteForcePairs(circles, meets)) << "at " << x;
    }
}

// A large circle reads the cells its reach covers, or a whole layer that holds fewer circles
// than that: a few circles in a tall column, and a few far apart whose buckets wrap.
TEST(BroadphaseGridTest, ALargeCircleFindsWhatItCoversInLayersOfFewCircles) {
    BroadphaseGrid grid;
    std::vector<CirclePair> pairs;
    const std::vector circles{Circle(0.5f, 0.5f, 0.5f, 1), Circle(0.5f, 10.5f, 0.5f, 1),
                              Circle(0.5f, 20.5f, 0.5f, 1), Circle(25.0f, 25.0f, 0.5f, 2),
                              Circle(-20.0f, 0, 0.5f, 2), Circle(500.0f, 0, 0.5f, 2),
                              Circle(0, -500.0f, 0.5f, 2), Circle(0.5f, 10.0f, 30.0f, 3),
                              // Far away, so that the large circle stays one of few.
                              Circle(-300.0f, -300.0f, 0.5f, 4), Circle(-310.0f, -300.0f, 0.5f, 4),
                              Circle(-300.0f, -310.0f, 0.5f, 4)};
    grid.FindPairs(circles, AllMeet(), pairs);
    const std::vector<CirclePair> expected = BruteForcePairs(circles, AllMeet());
    EXPECT_EQ(expected.size(), 5u);
    EXPECT_EQ(pairs, expected);
}

TEST(BroadphaseGridTest, TouchingIsNoOverlapAndLayersMustMeetBothWays) {
    BroadphaseGrid grid;
    std::vector<CirclePair> pairs;
    BroadphaseGrid::LayerMasks meets = AllMeet();
    grid.FindPairs(std::vector{Circle(0, 0, 1), Circle(2, 0, 1), Circle(1.9f, 0, 1)}, meets, pairs);
    EXPECT_EQ(pairs, (std::vector<CirclePair>{{0, 2}, {1, 2}}));

    // Layer 1 says it meets layer 2, but layer 2 does not meet layer 1.
    meets[1] = 0b110u;
    meets[2] = 0b100u;
    grid.FindPairs(std::vector{Circle(0, 0, 1, 1), Circle(0.5f, 0, 1, 2)}, meets, pairs);
    EXPECT_TRUE(pairs.empty());
}

TEST(BroadphaseGridTest, FarAndBrokenPositionsAreSafe) {
    BroadphaseGrid grid;
    std::vector<CirclePair> pairs;
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    grid.FindPairs(std::vector{Circle(1e30f, -1e30f, 1), Circle(inf, 0, 1), Circle(nan, nan, 1),
                               Circle(0, 0, 1), Circle(0.5f, 0.5f, 1)},
                   AllMeet(), pairs);
    EXPECT_EQ(pairs, (std::vector<CirclePair>{{3, 4}}));
}

}  // namespace
}  // namespace engine
