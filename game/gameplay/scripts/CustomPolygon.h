#pragma once

#include <vector>

#include "game/gameplay/scripts/CustomPolygonPoint.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace crowd {

// A flat area of a scene, outlined by its corners, that hands out random points spread evenly over
// it. The outline is split into triangles once, when the object wakes: moving the object later does
// not move the area. A triangle is picked with a chance that follows its area, then a point inside
// it, both from the engine's random generator.
class CustomPolygon final : public engine::Component {
public:
    struct Triangle {
        engine::Vector3 A{0.0f};
        engine::Vector3 B{0.0f};
        engine::Vector3 C{0.0f};
        float Weight = 0.0f;  // the areas of this triangle and those before it, as a share of the whole
    };

    // How the editor draws the outline.
    enum class GizmoType { None = 0, Wire = 1, Solid = 2 };

    // The corners in order round the outline, in the object's local space.
    std::vector<CustomPolygonPoint> points{CustomPolygonPoint({0.0f, 0.0f, -3.0f}),
                                           CustomPolygonPoint({3.0f, 0.0f, 2.0f}),
                                           CustomPolygonPoint({-2.0f, 0.0f, 2.0f})};

    // The corners shifted by the object's world position; its rotation and scale are not applied.
    std::vector<engine::Vector3> GetPointsWorldPositions() const;
    // The triangulation of GetPointsWorldPositions(): three indices into `points` per triangle.
    std::vector<int> GetTriangleIndices() const;
    // The triangles of the outline, their corners carried into world space by the object's whole
    // transform, each with weight 0.
    std::vector<Triangle> CreateTrianglesWithoutWeights() const;
    // By Heron's formula; a flat triangle has area 0.
    static float AreaOfTriangle(const Triangle& triangle);
    // The triangles with cumulative weights that end at 1 exactly. An outline without area gives
    // none, since there is nothing to share out.
    std::vector<Triangle> GetWeightedTriangles() const;

    // A triangle picked by area (see TriangleAtShare for a draw that finds none).
    Triangle GetRandomTriangle() const;
    static engine::Vector3 RandomPointInTriangle(const Triangle& triangle);
    engine::Vector3 GetRandomPointInPoly() const { return RandomPointInTriangle(GetRandomTriangle()); }

    // The first of `triangles` whose weight is at least `share` (0..1). When none is (an outline
    // without area, or a last weight that rounding left below the share), it writes "Error!!" to
    // the console as an error and gives a triangle whose corners are all (0, 0, 0).
    static Triangle TriangleAtShare(const std::vector<Triangle>& triangles, float share);
    // The point A + (B - A) r1 + (C - A) r2, folded back into the triangle when r1 + r2 >= 1.
    static engine::Vector3 PointInTriangle(const Triangle& triangle, float r1, float r2);

    const std::vector<Triangle>& triangles() const { return _triangles; }

    // Editor display settings.
    void gizmosHeight(float value) { _gizmosHeight = value; }
    void showTriangles(bool value) { _showTriangles = value; }
    void wireTightness(int value) { _wireTightness = value; }
    void gizmoColor(const engine::Color& value) { _gizmoColor = value; }
    void gizmoType(GizmoType value) { _gizmoType = value; }

protected:
    void Awake() override;

private:
    float _gizmosHeight = 50.0f;
    bool _showTriangles = false;
    int _wireTightness = 10;
    engine::Color _gizmoColor{1.0f, 1.0f, 1.0f, 1.0f};
    GizmoType _gizmoType = GizmoType::Wire;
    std::vector<Triangle> _triangles;
};

}  // namespace crowd
