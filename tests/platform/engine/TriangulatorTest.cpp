#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Triangulator.h"

namespace engine {
namespace {

float TwiceSignedArea(const Vector3& a, const Vector3& b, const Vector3& c) {
    return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
}

float TwiceSignedArea(const std::vector<Vector3>& outline) {
    float sum = 0.0f;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
        sum += outline[j].x * outline[i].z - outline[i].x * outline[j].z;
    return sum;
}

// Even-odd test of a point strictly inside the outline.
bool Inside(const std::vector<Vector3>& outline, const Vector3& p) {
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector3& a = outline[i];
        const Vector3& b = outline[j];
        if ((a.z > p.z) != (b.z > p.z) && p.x < (b.x - a.x) * (p.z - a.z) / (b.z - a.z) + a.x)
            inside = !inside;
    }
    return inside;
}

// The triangles cover the outline exactly: at most one fewer than its edges, valid indices, every
// triangle wound like the outline and inside it, and their areas adding up to the outline's.
void ExpectCover(const std::vector<Vector3>& outline, const std::vector<int>& indices) {
    ASSERT_FALSE(indices.empty());
    ASSERT_EQ(indices.size() % 3, 0u);
    ASSERT_LE(indices.size(), 3 * (outline.size() - 2));
    const float outlineArea = TwiceSignedArea(outline);
    float sum = 0.0f;
    for (std::size_t t = 0; t < indices.size(); t += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            ASSERT_GE(indices[t + k], 0);
            ASSERT_LT(indices[t + k], static_cast<int>(outline.size()));
        }
        const Vector3& a = outline[indices[t]];
        const Vector3& b = outline[indices[t + 1]];
        const Vector3& c = outline[indices[t + 2]];
        const float area = TwiceSignedArea(a, b, c);
        EXPECT_GT(area * outlineArea, 0.0f) << "triangle " << t / 3 << " is flat or wound the other way";
        EXPECT_TRUE(Inside(outline, (a + b + c) / 3.0f)) << "triangle " << t / 3 << " lies outside";
        sum += area;
    }
    EXPECT_NEAR(sum, outlineArea, 1e-4f * std::abs(outlineArea));
}

std::vector<Vector3> Reversed(std::vector<Vector3> outline) {
    return {outline.rbegin(), outline.rend()};
}

struct Outline {
    std::string name;
    std::vector<Vector3> corners;
};

class TriangulatorCoverTest : public ::testing::TestWithParam<Outline> {};

TEST_P(TriangulatorCoverTest, CoversTheOutlineInEitherWinding) {
    const Outline& outline = GetParam();
    ExpectCover(outline.corners, Triangulate(outline.corners));
    const std::vector<Vector3> reversed = Reversed(outline.corners);
    ExpectCover(reversed, Triangulate(reversed));
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, TriangulatorCoverTest,
    ::testing::Values(
        Outline{"Triangle", {{0, 0, -3}, {3, 0, 2}, {-2, 0, 2}}},
        Outline{"UnitSquare", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}},
        Outline{"Hexagon", {{2, 0, 0}, {1, 0, 2}, {-1, 0, 2}, {-2, 0, 0}, {-1, 0, -2}, {1, 0, -2}}},
        // Concave: the ear at the notch must not be clipped across the inner corner.
        Outline{"LShape", {{0, 0, 0}, {4, 0, 0}, {4, 0, 1}, {1, 0, 1}, {1, 0, 4}, {0, 0, 4}}},
        Outline{"Arrow", {{0, 0, 0}, {2, 0, 3}, {4, 0, 0}, {2, 0, 1}}},
        Outline{"Comb",
                {{0, 0, 0},
                 {5, 0, 0},
                 {5, 0, 3},
                 {4, 0, 3},
                 {4, 0, 1},
                 {3, 0, 1},
                 {3, 0, 3},
                 {2, 0, 3},
                 {2, 0, 1},
                 {1, 0, 1},
                 {1, 0, 3},
                 {0, 0, 3}}},
        // Heights are ignored: the outline is read in x and z.
        Outline{"Heights", {{0, 5, 0}, {1, -2, 0}, {1, 9, 1}, {0, 0, 1}}},
        // Corners that add no area (one in the middle of an edge, one repeated) give no flat triangle.
        Outline{"PointOnEdge", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 1}, {0, 0, 1}}},
        Outline{"RepeatedCorner", {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}}),
    [](const ::testing::TestParamInfo<Outline>& info) { return info.param.name; });

TEST(TriangulatorTest, OutlinesWithoutAreaGiveNoTriangle) {
    const std::vector<std::vector<Vector3>> outlines = {
        {},
        {{0, 0, 0}},
        {{0, 0, 0}, {1, 0, 1}},
        {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}},             // on one line
        {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 0, 0}},  // there and back
        {{1, 0, 1}, {1, 0, 1}, {1, 0, 1}},             // one point
        {{0, 0, 0}, {0, 5, 0}, {0, -5, 0}},            // one point seen from above
    };
    for (const auto& outline : outlines)
        EXPECT_TRUE(Triangulate(outline).empty()) << outline.size() << " corners";
}

TEST(TriangulatorTest, AnOutlineThatCrossesItselfGivesNoTriangleRatherThanAPart) {
    // One edge runs back across the square: the outline has area but no ear that stays inside it.
    const std::vector<Vector3> outline = {{0, 0, 0}, {6, 0, 0}, {6, 0, 4}, {2, 0, -2}, {0, 0, 4}};
    EXPECT_TRUE(Triangulate(outline).empty());
}

TEST(TriangulatorTest, ATinyPolygonFarFromTheOriginIsStillCovered) {
    // The tolerance follows the outline's own size, not the world's.
    const std::vector<Vector3> outline = {
        {1000.0f, 0, 1000.0f}, {1000.01f, 0, 1000.0f}, {1000.01f, 0, 1000.01f}, {1000.0f, 0, 1000.01f}};
    EXPECT_EQ(Triangulate(outline).size(), 6u);
}

}  // namespace
}  // namespace engine
