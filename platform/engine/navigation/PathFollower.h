#pragma once

#include <optional>

#include "platform/engine/Math.h"
#include "platform/engine/navigation/NavigationAgent.h"

namespace engine {

// Takes a follower's requests for routes. A request is carried out at the follower's next frame
// update, so until then it is in progress and can be cancelled.
class PathRequester {
public:
    void StartPath(const Vector3& target) { _target = target; }
    bool isDone() const { return !_target.has_value(); }
    void CancelCurrentPathRequest() { _target.reset(); }

    // The request in progress, which is then done; none when there is none.
    std::optional<Vector3> TakeRequest();

private:
    std::optional<Vector3> _target;
};

// A navigation agent that asks for its routes through its path requester and tells when a walk is
// over: in the first frame update after the navigation step that ended a walk, OnTargetReached
// runs once, before a request made since is carried out.
class PathFollower : public NavigationAgent {
public:
    PathRequester& requester() { return _requester; }
    // Asks for a route to the walkable point nearest `target`.
    void SearchPath(const Vector3& target) { _requester.StartPath(target); }

protected:
    virtual void OnTargetReached() {}
    void Update() override;

private:
    PathRequester _requester;
    bool _walking = false;
};

}  // namespace engine
