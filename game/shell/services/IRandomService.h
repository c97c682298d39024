#pragma once

#include "platform/engine/Math.h"

namespace crowd {

// Uniformly distributed random values.
class IRandomService {
public:
    virtual ~IRandomService() = default;

    // A float between `from` and `toExclusive`; `from` when the two are equal.
    virtual float Range(float from, float toExclusive) = 0;
    // An int from `from` to `toExclusive` - 1; `from` when that interval is empty.
    virtual int Range(int from, int toExclusive) = 0;
    // A point inside the sphere of radius 1.
    virtual engine::Vector3 InsideUnitSphere() = 0;
    // A point inside the circle of radius 1.
    virtual engine::Vector2 InsideUnitCircle() = 0;
};

}  // namespace crowd
