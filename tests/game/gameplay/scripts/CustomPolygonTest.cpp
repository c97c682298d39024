/*
 * Tests how an outline is split into triangles and how random points are drawn from them. Each
 * triangle's weight is the running total of the area shares up to and including its own, and a
 * draw between 0 and 1 takes the first triangle whose weight reaches it; two further numbers then
 * place the point inside that triangle. When no weight reaches the draw, an error line is logged
 * and the result is all zeros. The fixture's tests run the script on an object in a scene, while
 * the others pass handmade triangles to the static functions. Sampling tests seed the shared
 * random generator first, so that their draws repeat.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "game/gameplay/scripts/CustomPolygon.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/platform/engine/VectorExpectations.h"

namespace crowd {
namespace {

using engine::Vector3;
using engine::test_support::ExpectNear;
using Triangle = CustomPolygon::Triangle;

// Twice the signed area of (a, b, p) seen from above.
float Side(const Vector3& a, const Vector3& b, const Vector3& p) {
    // Only x and z count, height is ignored. With a at the origin and b at x = 1, a point at z = 1
    // gives 1 and a point at z = -1 gives -1; a point on the line gives 0.
    return (b.x - a.x) * (p.z - a.z) - (b.z - a.z) * (p.x - a.x);
}

// A point is inside when it lies on the same side of all three edges. The slack is in units of
// twice an area, not of length, and lets points on an edge pass in spite of rounding, so a point
// on a shared edge is inside both triangles.
bool Contains(const Triangle& t, const Vector3& p) {
    constexpr float kSlack = 1e-4f;
    // Multiplying by the winding makes the test work for corners listed in either direction.
    const float winding = Side(t.A, t.B, t.C) > 0.0f ? 1.0f : -1.0f;
    return winding * Side(t.A, t.B, p) >= -kSlack && winding * Side(t.B, t.C, p) >= -kSlack &&
           winding * Side(t.C, t.A, p) >= -kSlack;
}

// A polygon script on an object of a loaded scene; the outline is split when the object joins.
class CustomPolygonTest : public ::testing::Test {
protected:
    CustomPolygon& MakePolygon(const std::vector<Vector3>& corners, const Vector3& position = {0, 0, 0},
                               float yaw = 0.0f, float scale = 1.0f) {
        return Place(position, yaw, scale, [&](CustomPolygon& polygon) {
            polygon.points.clear();
            for (const Vector3& corner : corners)
                polygon.points.emplace_back(corner);
        });
    }
    // Leaves the script's own points as they were constructed.
    CustomPolygon& MakeDefaultPolygon() {
        return Place({0, 0, 0}, 0.0f, 1.0f, [](CustomPolygon&) {});
    }

private:
    template <class Outline>
    CustomPolygon& Place(const Vector3& position, float yaw, float scale, Outline outline) {
        // Transform and outline are set before the object joins the scene, because joining splits
        // the outline and fixes the triangles; anything set later would not reach them.
        auto object = std::make_unique<engine::SceneObject>("Area");
        object->transform().position(position);
        object->transform().eulerAngles({0.0f, yaw, 0.0f});
        object->transform().localScale(scale);
        auto& polygon = object->AddComponent<CustomPolygon>();
        outline(polygon);
        // The scene takes over the pointer, not a copy of the object, so the reference to the
        // polygon stays valid.
        _scene.Add(std::move(object));
        return polygon;
    }

    engine::Engine _engine;
    engine::Scene& _scene = _engine.scenes().CreateScene("Test");
};

const std::vector<Vector3> kUnitSquare = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};

TEST_F(CustomPolygonTest, TheDefaultOutlineIsOneTriangleThatTakesEverySample) {
    CustomPolygon& polygon = MakeDefaultPolygon();
    ASSERT_EQ(polygon.triangles().size(), 1u);
    const Triangle& only = polygon.triangles()[0];
    // A lone triangle has the whole area as its share, so any draw up to 1 lands in it.
    EXPECT_EQ(only.Weight, 1.0f);
    EXPECT_NEAR(CustomPolygon::AreaOfTriangle(only), 12.5f, 1e-4f);
    engine::Random::instance().Seed(3);
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(Contains(only, polygon.GetRandomPointInPoly()));
}

TEST_F(CustomPolygonTest, AUnitSquareSharesItsAreaBetweenTwoTriangles) {
    CustomPolygon& polygon = MakePolygon(kUnitSquare);
    const std::vector<Triangle>& triangles = polygon.triangles();
    ASSERT_EQ(triangles.size(), 2u);
    EXPECT_NEAR(CustomPolygon::AreaOfTriangle(triangles[0]), 0.5f, 1e-5f);
    EXPECT_NEAR(CustomPolygon::AreaOfTriangle(triangles[1]), 0.5f, 1e-5f);
    // The weights add up along the list: two halves give 0.5 and 1, not 0.5 twice.
    EXPECT_NEAR(triangles[0].Weight, 0.5f, 1e-6f);
    EXPECT_EQ(triangles[1].Weight, 1.0f);
    // A draw equal to a weight still belongs to that triangle, so 0.5 takes the first and 0.51 the
    // second.
    EXPECT_EQ(CustomPolygon::TriangleAtShare(triangles, 0.5f).Weight, triangles[0].Weight);
    EXPECT_EQ(CustomPolygon::TriangleAtShare(triangles, 0.51f).Weight, 1.0f);
    EXPECT_EQ(CustomPolygon::TriangleAtShare(triangles, 0.0f).Weight, triangles[0].Weight);
}

TEST_F(CustomPolygonTest, TheLastShareIsOneExactlySoThatADrawOfOneFindsATriangle) {
    // Areas with no exact float sum: the cumulative shares would end a little off 1.
    CustomPolygon& polygon = MakePolygon(
        {{0, 0, 0}, {0.7f, 0, -0.1f}, {1.3f, 0, 0.3f}, {1.1f, 0, 1.7f}, {0.3f, 0, 1.9f}, {-0.4f, 0, 0.9f}});
    const std::vector<Triangle>& triangles = polygon.triangles();
    // A simple outline of n corners splits into n - 2 triangles, here 6 - 2.
    ASSERT_EQ(triangles.size(), 4u);
    // Each triangle adds some area, so the running total has to rise at every step.
    for (std::size_t i = 1; i < triangles.size(); ++i)
        EXPECT_GT(triangles[i].Weight, triangles[i - 1].Weight);
    // Compared exactly on purpose: with a last weight even one float step below 1, a draw of 1
    // would find no triangle.
    EXPECT_EQ(triangles.back().Weight, 1.0f);
    test_support::ConsoleCapture console;
    ExpectNear(triangles.back().C, CustomPolygon::TriangleAtShare(triangles, 1.0f).C);
    // A silent console shows that the triangle was found by its weight and not replaced by the
    // error result.
    EXPECT_TRUE(console.lines.empty());
}

// What a sample gives when no weight reaches the draw: an error line and a triangle of zeros.
void ExpectErrorAndZeros(const Triangle& sampled, const test_support::ConsoleCapture& console) {
    for (const Vector3& corner : {sampled.A, sampled.B, sampled.C})
        ExpectNear({0, 0, 0}, corner);
    using Line = test_support::ConsoleCapture::Line;
    // The whole list is compared, so a second line would fail as well as a missing one.
    EXPECT_EQ(console.lines, (std::vector<Line>{{engine::ConsoleLevel::Error, "Error!!"}}));
}

TEST(CustomPolygonPointTest, ADrawThatRoundingLeftAboveTheLastWeightGivesAnErrorAndZeros) {
    // 0.99999994 is the largest float below 1, the smallest miss possible for a draw of 1. No
    // corner is at the origin, so the zeros cannot come from these triangles.
    const std::vector<Triangle> triangles = {{{1, 0, 1}, {2, 0, 1}, {1, 0, 2}, 0.5f},
                                             {{2, 0, 1}, {2, 0, 2}, {1, 0, 2}, 0.99999994f}};
    test_support::ConsoleCapture console;
    ExpectErrorAndZeros(CustomPolygon::TriangleAtShare(triangles, 1.0f), console);
}

TEST(CustomPolygonPointTest, PointInTriangleFoldsDrawsThatLeaveTheTriangle) {
    // AB is 2 long along x and AC is 4 long along z, so the shares r1 and r2 are easy to follow:
    // 0.2 and 0.5 give x = 1.4 and z = 3.
    const Triangle t{{1, 0, 1}, {3, 0, 1}, {1, 0, 5}, 0.0f};
    struct Case {
        float r1, r2;
        Vector3 expected;
    };
    // A sum of 1 or more is folded to 1 - r1 and 1 - r2, which mirrors the point back into the
    // triangle. The draw 0.7 and 0.6 lands at x = 1.6, z = 2.6. A sum of exactly 1 is folded too,
    // which is why 1 and 0 give C and not B.
    const Case cases[] = {
        {0.0f, 0.0f, t.A},
        {0.2f, 0.5f, t.A + (t.B - t.A) * 0.2f + (t.C - t.A) * 0.5f},
        // 0.7 + 0.6 >= 1: folded to 0.3 and 0.4.
        {0.7f, 0.6f, t.A + (t.B - t.A) * 0.3f + (t.C - t.A) * 0.4f},
        {1.0f, 1.0f, t.A},
        {1.0f, 0.0f, t.C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.r1 << ", " << c.r2);
        ExpectNear(c.expected, CustomPolygon::PointInTriangle(t, c.r1, c.r2));
    }
}

TEST(CustomPolygonPointTest, HeronsAreaIsNeverNotANumber) {
    struct Case {
        Triangle triangle;
        float area;
    };
    // The first triangle has sides 3, 4 and 5: half the perimeter is 6, and the root of 6 * 3 * 2
    // * 1 is 6.
    const Case cases[] = {
        {{{0, 0, 0}, {3, 0, 0}, {0, 0, 4}, 0.0f}, 6.0f},
        {{{0, 0, 0}, {0, 2, 0}, {0, 0, 2}, 0.0f}, 2.0f},  // any plane, not only the ground
        {{{0, 0, 0}, {1, 0, 1}, {3, 0, 3}, 0.0f}, 0.0f},  // flat: rounding takes Heron's product below 0
        {{{0.1f, 0, 0.7f}, {0.3f, 0, 2.1f}, {0.7f, 0, 4.9f}, 0.0f}, 0.0f},
        {{{2, 0, 2}, {2, 0, 2}, {2, 0, 2}, 0.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        const float area = CustomPolygon::AreaOfTriangle(c.triangle);
        // The root of a product below zero is not a number, and such an area would spread through
        // the total into the weights.
        EXPECT_FALSE(std::isnan(area));
        EXPECT_NEAR(area, c.area, 1e-4f);
    }
}

TEST_F(CustomPolygonTest, EverySampleOfAnOutlineWithoutAreaGivesAnErrorAndTheOrigin) {
    // No corners, too few corners, and three corners on one line.
    const std::vector<std::vector<Vector3>> outlines = {
        {},
        {{0, 0, 0}, {1, 0, 0}},
        {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}},
    };
    // Away from the origin, so that a point of zeros cannot come from the outline.
    const Vector3 place{5, 1, 5};
    for (const auto& outline : outlines) {
        CustomPolygon& polygon = MakePolygon(outline, place);
        EXPECT_TRUE(polygon.triangles().empty());
        // Drawn twice to show that the error is reported for every draw, not just the first.
        for (int draw = 0; draw < 2; ++draw) {
            test_support::ConsoleCapture console;
            ExpectErrorAndZeros(polygon.GetRandomTriangle(), console);
        }
        test_support::ConsoleCapture console;
        ExpectNear({0, 0, 0}, polygon.GetRandomPointInPoly());
        EXPECT_EQ(console.texts(), std::vector<std::string>{"Error!!"});
    }
    // Scaled to nothing: the triangles exist but have no area to share out, so no weight is 0 / 0.
    CustomPolygon& flattened = MakePolygon(kUnitSquare, place, 0.0f, 0.0f);
    // The triangulation works on corners that are shifted but not scaled, so a scale of 0 still
    // yields two triangles. It is their total area of 0 that leaves the weighted list empty.
    EXPECT_EQ(flattened.CreateTrianglesWithoutWeights().size(), 2u);
    EXPECT_TRUE(flattened.triangles().empty());
    test_support::ConsoleCapture console;
    ExpectNear({0, 0, 0}, flattened.GetRandomPointInPoly());
    EXPECT_EQ(console.texts(), std::vector<std::string>{"Error!!"});
}

TEST_F(CustomPolygonTest, TheAreaTakesTheObjectsPlaceWhenItWakesAndKeepsIt) {
    CustomPolygon& polygon = MakePolygon(kUnitSquare, {10, 2, 20}, 90.0f, 2.0f);
    // The corners for the triangulation are shifted only.
    const std::vector<Vector3> shifted = polygon.GetPointsWorldPositions();
    ASSERT_EQ(shifted.size(), 4u);
    // The corner (1, 0, 1) plus the position (10, 2, 20), with neither yaw nor scale applied.
    ExpectNear({11, 2, 21}, shifted[2]);
    // Three indices for each of the two triangles.
    EXPECT_EQ(polygon.GetTriangleIndices().size(), 6u);
    // The triangles take the whole transform: a yaw of 90 turns +x onto -z, and the scale doubles.
    const std::vector<Triangle> before = polygon.triangles();
    ASSERT_EQ(before.size(), 2u);
    float area = 0.0f;
    for (const Triangle& t : before) {
        area += CustomPolygon::AreaOfTriangle(t);
        for (const Vector3& corner : {t.A, t.B, t.C}) {
            EXPECT_NEAR(corner.y, 2.0f, 1e-4f);
            // The corner (1, 0, 0) is doubled and turned to (0, 0, -2) and ends at (10, 2, 18),
            // while (0, 0, 1) ends at (12, 2, 20). The area therefore reaches from the position
            // towards larger x and smaller z.
            EXPECT_GE(corner.x, 10.0f - 1e-4f);
            EXPECT_LE(corner.z, 20.0f + 1e-4f);
        }
    }
    // Doubling both sides of a square of area 1 gives 4.
    EXPECT_NEAR(area, 4.0f, 1e-4f);

    // Moved and turned after the split: the samples must still fall into the triangles copied
    // above, far from the new place.
    polygon.transform().position({-50, 0, 0});
    polygon.transform().eulerAngles({0, 0, 0});
    engine::Random::instance().Seed(11);
    for (int i = 0; i < 100; ++i) {
        const Vector3 point = polygon.GetRandomPointInPoly();
        EXPECT_TRUE(Contains(before[0], point) || Contains(before[1], point));
    }
}

TEST_F(CustomPolygonTest, SamplesStayInsideAConcaveOutlineAndFallByArea) {
    // An L of area 7: the triangles differ in size, so an even pick of triangles would show.
    CustomPolygon& polygon =
        MakePolygon({{0, 0, 0}, {4, 0, 0}, {4, 0, 1}, {1, 0, 1}, {1, 0, 4}, {0, 0, 4}}, {5, 0, 5});
    const std::vector<Triangle>& triangles = polygon.triangles();
    ASSERT_GE(triangles.size(), 2u);
    std::vector<int> hits(triangles.size(), 0);
    constexpr int kSamples = 40000;
    // With a fixed seed the hits are the same on each run, so the tolerance below cannot fail by
    // chance now and then.
    engine::Random::instance().Seed(2024);
    for (int i = 0; i < kSamples; ++i) {
        const Vector3 point = polygon.GetRandomPointInPoly();
        // Inside the L: in the long bar along x or the one along z.
        const float x = point.x - 5.0f;
        // Undoes the placement at (5, 0, 5), so the bounds can be written in the outline's own
        // coordinates.
        const float z = point.z - 5.0f;
        // The bar covers 4 by 1 and the post 1 by 4. They overlap in the unit square at the
        // corner, hence the area of 4 + 4 - 1 = 7.
        const bool inBar = x >= -1e-4f && x <= 4.0001f && z >= -1e-4f && z <= 1.0001f;
        const bool inPost = x >= -1e-4f && x <= 1.0001f && z >= -1e-4f && z <= 4.0001f;
        ASSERT_TRUE(inBar || inPost) << "(" << point.x << ", " << point.z << ")";
        for (std::size_t t = 0; t < triangles.size(); ++t) {
            if (Contains(triangles[t], point)) {
                ++hits[t];
                // A point on a shared edge is counted for the first match only, so that no sample
                // counts twice.
                break;
            }
        }
    }
    // Five standard deviations of a share of about 1/4 over 40000 draws are about 0.011.
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        // The expected share is the triangle's part of the area of 7: one of area 2 should get
        // about 0.286 of the samples, some 11430 hits.
        const float expected = CustomPolygon::AreaOfTriangle(triangles[t]) / 7.0f;
        EXPECT_NEAR(static_cast<float>(hits[t]) / kSamples, expected, 0.011f) << "triangle " << t;
    }
}

}  // namespace
}  // namespace crowd
