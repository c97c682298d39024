/*
 * Turns the latest stored request into a walk at the frame update.
 */
#include "platform/engine/navigation/PathFollower.h"

namespace engine {

std::optional<Vector3> PathRequester::TakeRequest() {
    std::optional<Vector3> target = _target;
    _target.reset();
    return target;
}

void PathFollower::Update() {
    if (_walking && !hasPath()) {
        _walking = false;
        OnTargetReached();
    }
    // Also picks up a request made inside OnTargetReached; a false result means no arrival is
    // reported.
    if (const std::optional<Vector3> target = _requester.TakeRequest())
        _walking = SetDestination(*target);
}

}  // namespace engine
