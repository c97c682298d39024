/*
 * Probes the ground below its object once per frame and shows the result as a coloured debug line.
 */
#include "game/gameplay/scripts/Testcontroller.h"

#include <optional>

#include "platform/engine/DebugDraw.h"
#include "platform/engine/Transform.h"

namespace crowd {

void Testcontroller::Update() {
    constexpr engine::Vector3 kDown{0.0f, -1.0f, 0.0f};
    const engine::Vector3 origin = transform().position();
    const std::optional<engine::RayHit> hit = engine::Physics::Raycast(origin, kDown, _distance, _layerMask);
    // The hit point ends the green line; a miss has no point, so the end is computed from the
    // distance.
    if (hit)
        engine::DebugDraw::DrawLine(origin, hit->point, kHitColor);
    else
        engine::DebugDraw::DrawLine(origin, origin + kDown * _distance, kMissColor);
}

}  // namespace crowd
