#include "platform/engine/Triangulator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

// Corners in the x-z plane, in double precision so that the area tests of long thin ears hold.
struct Point {
    double x;
    double z;
};

// Twice the signed area of the triangle (a, b, c): positive when it turns counter-clockwise seen
// with x to the right and z up.
double Cross(const Point& a, const Point& b, const Point& c) {
    return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
}

double TwiceSignedArea(const std::vector<Point>& points) {
    double sum = 0.0;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        sum += points[j].x * points[i].z - points[i].x * points[j].z;
    return sum;
}

class EarClipper {
public:
    explicit EarClipper(std::span<const Vector3> corners) {
        _points.reserve(corners.size());
        double minX = corners[0].x, maxX = minX, minZ = corners[0].z, maxZ = minZ;
        for (const Vector3& corner : corners) {
            _points.push_back({corner.x, corner.z});
            minX = std::min<double>(minX, corner.x);
            maxX = std::max<double>(maxX, corner.x);
            minZ = std::min<double>(minZ, corner.z);
            maxZ = std::max<double>(maxZ, corner.z);
        }
        // Areas below this share of the outline's extent count as none.
        const double extent = std::max(maxX - minX, maxZ - minZ);
        _epsilon = 1e-9 * extent * extent;
        const double area = TwiceSignedArea(_points);
        _winding = area > 0.0 ? 1.0 : -1.0;
        _hasArea = std::abs(area) > _epsilon;
        _remaining.resize(_points.size());
        for (std::size_t i = 0; i < _remaining.size(); ++i)
            _remaining[i] = static_cast<int>(i);
    }

    std::vector<int> Run() {
        std::vector<int> triangles;
        if (!_hasArea)
            return triangles;
        triangles.reserve(3 * (_points.size() - 2));
        std::size_t sinceLastClip = 0;
        std::size_t at = 0;
        while (_remaining.size() >= 3) {
            if (sinceLastClip == _remaining.size())
                return {};  // no ear left: the outline crosses itself
            at %= _remaining.size();
            const std::size_t count = _remaining.size();
            const int previous = _remaining[(at + count - 1) % count];
            const int current = _remaining[at];
            const int next = _remaining[(at + 1) % count];
            const double turn = _winding * Cross(_points[previous], _points[current], _points[next]);
            if (std::abs(turn) <= _epsilon) {
                // No area at this corner: drop it without a triangle.
                _remaining.erase(_remaining.begin() + static_cast<std::ptrdiff_t>(at));
                sinceLastClip = 0;
                continue;
            }
            if (turn > 0.0 && IsEar(previous, current, next)) {
                triangles.insert(triangles.end(), {previous, current, next});
                _remaining.erase(_remaining.begin() + static_cast<std::ptrdiff_t>(at));
                sinceLastClip = 0;
                continue;
            }
            ++at;
            ++sinceLastClip;
        }
        return triangles;
    }

private:
    // A convex corner is an ear when no other remaining corner lies inside or on its triangle.
    bool IsEar(int a, int b, int c) const {
        const Point& pa = _points[a];
        const Point& pb = _points[b];
        const Point& pc = _points[c];
        for (int other : _remaining) {
            if (other == a || other == b || other == c)
                continue;
            const Point& p = _points[other];
            if (Same(p, pa) || Same(p, pb) || Same(p, pc))
                continue;  // a corner repeated elsewhere on the outline touches, it does not block
            if (_winding * Cross(pa, pb, p) >= -_epsilon && _winding * Cross(pb, pc, p) >= -_epsilon &&
                _winding * Cross(pc, pa, p) >= -_epsilon)
                return false;
        }
        return true;
    }

    static bool Same(const Point& a, const Point& b) { return a.x == b.x && a.z == b.z; }

    std::vector<Point> _points;
    std::vector<int> _remaining;
    double _epsilon = 0.0;
    double _winding = 1.0;
    bool _hasArea = false;
};

}  // namespace

std::vector<int> Triangulate(std::span<const Vector3> corners) {
    if (corners.size() < 3)
        return {};
    return EarClipper(corners).Run();
}

}  // namespace engine
