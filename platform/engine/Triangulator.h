#pragma once

#include <span>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// Splits a simple polygon lying in the x-z plane into triangles by ear clipping. `corners` go
// round the polygon in either direction; only their x and z are read. The result holds indices
// into `corners`, three per triangle, each wound like the polygon; no triangle is flat, since a
// corner that adds no area (repeated, or on a straight edge) is dropped when it comes up. An
// outline of fewer than three corners or without area gives no triangle, and so does one that
// crosses itself so that no ear is left to clip: the caller gets nothing rather than a part.
std::vector<int> Triangulate(std::span<const Vector3> corners);

}  // namespace engine
