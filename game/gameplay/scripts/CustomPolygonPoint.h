#pragma once

#include "platform/engine/Math.h"

namespace crowd {

// One corner of a `CustomPolygon`, in its scene object's local space. The tangents are authoring
// data of the outline's editor; nothing else reads them.
struct CustomPolygonPoint {
    engine::Vector3 position{0.0f, 0.0f, 0.0f};
    engine::Vector3 inTangent{-1.0f, 0.0f, 0.0f};
    engine::Vector3 outTangent{1.0f, 0.0f, 0.0f};

    CustomPolygonPoint() = default;
    explicit CustomPolygonPoint(const engine::Vector3& position) : position(position) {}
    CustomPolygonPoint(const engine::Vector3& position, const engine::Vector3& inTangent,
                       const engine::Vector3& outTangent)
        : position(position), inTangent(inTangent), outTangent(outTangent) {}
    // The editor's colour and handle size are accepted and not kept.
    CustomPolygonPoint(const engine::Vector3& position, const engine::Vector3& inTangent,
                       const engine::Vector3& outTangent, const engine::Color& /*color*/, float /*size*/)
        : CustomPolygonPoint(position, inTangent, outTangent) {}
};

}  // namespace crowd
