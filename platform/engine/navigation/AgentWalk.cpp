#include "platform/engine/navigation/AgentWalk.h"

#include <algorithm>

#include "platform/engine/Transform.h"
#include "platform/engine/navigation/WalkableMap.h"

namespace engine {

namespace {

// A walk that ends at the stopping distance ends a little inside it, so that a test of the
// distance against the stopping distance holds in spite of rounding.
constexpr float kStopInside = 0.999f;

}  // namespace

bool AgentWalk::Advance(Transform& transform, float deltaTime, const WalkableMap& map) {
    if (!hasPath() || isStopped || !(speed > 0.0f) || !(deltaTime > 0.0f)) {
        velocity = Vector3(0.0f);
        return false;
    }
    const Vector2 start = GroundPoint(transform.position());
    Vector2 here = start;
    // Each leg is measured once: the first also gives the length still to walk.
    float leg = glm::distance(here, corner);
    const float remaining = leg + lengthAfterNextCorner;
    const float toStop = remaining - std::max(stoppingDistance, 0.0f) * kStopInside;
    float budget = speed * deltaTime;
    const bool ends = budget >= toStop;
    if (ends) {
        budget = std::max(toStop, 0.0f);
    }
    while (budget > 0.0f && hasPath()) {
        if (leg > budget) {
            here += (corner - here) * (budget / leg);
            break;
        }
        here = corner;
        budget -= leg;
        if (++nextCorner < cornerCount) {
            // The walk stands on the corner it passed, so the next leg is the one the length drops by.
            corner = corners[nextCorner];
            leg = glm::distance(here, corner);
            lengthAfterNextCorner -= leg;
        }
    }
    if (ends) {
        // Without a stopping distance the walk ends on the destination itself, not beside it.
        if (!(stoppingDistance > 0.0f)) {
            here = corners[cornerCount - 1];
        }
        cornerCount = 0;
        nextCorner = 0;
    }
    const Vector2 step = (here - start) / deltaTime;
    velocity = Vector3(step.x, 0.0f, step.y);
    transform.position({here.x, map.groundHeight(), here.y});
    return ends;
}

}  // namespace engine
