/*
 * Turns an outline into random points in two stages. On waking, the corners are triangulated and
 * each triangle gets a cumulative area weight, stored in ascending order. Each draw then uses one
 * random number to pick a triangle and two more to place a point in it, without looking at the
 * outline again.
 */
#include "game/gameplay/scripts/CustomPolygon.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/engine/Console.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Triangulator.h"

namespace crowd {

void CustomPolygon::Awake() {
    _triangles = GetWeightedTriangles();
}

std::vector<engine::Vector3> CustomPolygon::GetPointsWorldPositions() const {
    const engine::Vector3 origin = transform().position();
    std::vector<engine::Vector3> positions;
    positions.reserve(points.size());
    for (const CustomPolygonPoint& point : points)
        positions.push_back(point.position + origin);
    return positions;
}

std::vector<int> CustomPolygon::GetTriangleIndices() const {
    // One position goes in per corner, in the same order, so the returned indices also fit
    // `points`.
    return engine::Triangulate(GetPointsWorldPositions());
}

std::vector<CustomPolygon::Triangle> CustomPolygon::CreateTrianglesWithoutWeights() const {
    const std::vector<int> indices = GetTriangleIndices();
    const engine::Transform& place = transform();
    const auto corner = [&](int index) { return place.TransformPoint(points[index].position); };
    std::vector<Triangle> triangles;
    triangles.reserve(indices.size() / 3);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        triangles.push_back({corner(indices[i]), corner(indices[i + 1]), corner(indices[i + 2]), 0.0f});
    return triangles;
}

float CustomPolygon::AreaOfTriangle(const Triangle& triangle) {
    const float a = engine::Distance(triangle.A, triangle.B);
    const float b = engine::Distance(triangle.B, triangle.C);
    const float c = engine::Distance(triangle.C, triangle.A);
    // Half the perimeter: sides 3, 4 and 5 give s = 6 and an area of sqrt(6 * 3 * 2 * 1) = 6.
    const float s = (a + b + c) / 2.0f;
    // Rounding can take the product of a flat triangle just below 0.
    return std::sqrt(std::max(0.0f, s * (s - a) * (s - b) * (s - c)));
}

std::vector<CustomPolygon::Triangle> CustomPolygon::GetWeightedTriangles() const {
    std::vector<Triangle> triangles = CreateTrianglesWithoutWeights();
    float total = 0.0f;
    for (const Triangle& triangle : triangles)
        total += AreaOfTriangle(triangle);
    // With no triangles, or flat ones alone, the division below would be by zero.
    if (!(total > 0.0f))
        return {};
    // Each weight is the running sum of the areas over the total rather than a running sum of
    // shares: the last one is then total / total, 1 exactly, so that a draw of 1 always finds a
    // triangle.
    float sum = 0.0f;
    // Areas 1 and 3 give weights 0.25 and 1, so the second triangle is picked three times as
    // often.
    for (Triangle& triangle : triangles) {
        sum += AreaOfTriangle(triangle);
        triangle.Weight = sum / total;
    }
    return triangles;
}

CustomPolygon::Triangle CustomPolygon::GetRandomTriangle() const {
    return TriangleAtShare(_triangles, engine::Random::instance().value());
}

engine::Vector3 CustomPolygon::RandomPointInTriangle(const Triangle& triangle) {
    engine::Random& random = engine::Random::instance();
    // Two separate statements fix which draw becomes r1; C++ leaves the evaluation order of call
    // arguments open.
    const float r1 = random.value();
    const float r2 = random.value();
    return PointInTriangle(triangle, r1, r2);
}

CustomPolygon::Triangle CustomPolygon::TriangleAtShare(const std::vector<Triangle>& triangles, float share) {
    // Relies on ascending weights: the first match is the triangle whose slice holds the share.
    // With weights 0.25 and 1, a share of 0.25 takes the first and 0.3 the second.
    const auto found = std::find_if(triangles.begin(), triangles.end(),
                                    [share](const Triangle& triangle) { return triangle.Weight >= share; });
    if (found != triangles.end())
        return *found;
    engine::Console::Error("Error!!");
    return {};
}

engine::Vector3 CustomPolygon::PointInTriangle(const Triangle& triangle, float r1, float r2) {
    // Two free draws cover a parallelogram, twice the triangle. Mirroring the far half back keeps
    // the spread even: (0.8, 0.6) becomes (0.2, 0.4).
    if (r1 + r2 >= 1.0f) {
        r1 = 1.0f - r1;
        r2 = 1.0f - r2;
    }
    return triangle.A + (triangle.B - triangle.A) * r1 + (triangle.C - triangle.A) * r2;
}

}  // namespace crowd
