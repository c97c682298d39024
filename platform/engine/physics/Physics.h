#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/LayerMatrix.h"
#include "platform/engine/Math.h"

namespace engine {

class Collider;
class Engine;

// Layers as bits: bit i stands for layer i.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

// Where a ray met a collider, and how far along the ray.
struct RayHit {
    Vector3 point{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
};

// The engine's trigger contacts; one set for the process, stepped once per frame in the contact
// phase. A step finds every pair of active and enabled colliders that overlap and whose layers
// meet, with a uniform-grid broadphase, and reports what changed since the last step:
//   - first the contacts that ended, then the ones that began, each sorted by the pair's
//     activation order (when each collider last became active and enabled, earlier first);
//   - for one contact, OnTriggerExit or OnTriggerEnter of every enabled component of the earlier
//     collider's object, in list order, with the other collider; then the same for the other object.
// A collider that becomes inactive (its object or itself switched off) ends its contacts at the
// next step, reported to both objects; switched on again, it begins new ones. A destroyed
// collider ends its contacts at once: the components of the other objects (in a loaded scene)
// hear the exit during the destruction, those of its own object hear nothing.
// Once warm, a step allocates nothing.
class Physics {
public:
    Physics() = delete;

    // Registers the "Collider" component type (field "radius", default 0.5) and runs Step in
    // the engine's contact phase with the layer matrix of its scenes.
    static void Install(Engine& engine);

    static void Step(const LayerMatrix& layers);

    // The nearest of the active and enabled colliders on `layers` that the ray from `origin` along
    // `direction` meets within `maxDistance`; none when it meets none. For a ray a collider is the
    // flat disc of its world radius at its object's height, so a ray along the ground plane meets
    // none. Of colliders met at the same distance, the one active the longest is the hit.
    static std::optional<RayHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                         LayerMask layers);

private:
    friend class Collider;

    static void Activate(Collider& collider);
    static void Deactivate(Collider& collider);
    static void RadiusChanged(const Collider& collider);
    // Drops the collider from the step and its contacts; `tellOthers` reports their ends to the
    // other objects' components.
    static void Forget(Collider& collider, bool tellOthers);
};

}  // namespace engine
