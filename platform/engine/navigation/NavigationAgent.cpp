#include "platform/engine/navigation/NavigationAgent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/engine/Transform.h"
#include "platform/engine/navigation/Navigation.h"
#include "platform/engine/navigation/PathFinder.h"
#include "platform/engine/navigation/WalkableMap.h"

namespace engine {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A walk that ends at the stopping distance ends a little inside it, so that a test of the
// distance against the stopping distance holds in spite of rounding.
constexpr float kStopInside = 0.999f;

Vector3 OnGround(Vector2 point, const WalkableMap& map) {
    return {point.x, map.groundHeight(), point.y};
}

// The walkable point nearest `point` anywhere on the map.
std::optional<Vector2> Snap(Vector2 point, const WalkableMap& map) {
    return map.NearestWalkable(point, kInfinity);
}

}  // namespace

NavigationAgent::~NavigationAgent() {
    Navigation::Leave(*this);
}

bool NavigationAgent::SetDestination(const Vector3& target) {
    Clear();
    const WalkableMap* map = Navigation::map();
    if (!isActiveAndEnabled() || map == nullptr) {
        return false;
    }
    const std::optional<Vector2> from = Snap(GroundPoint(position()), *map);
    const std::optional<Vector2> to = Snap(GroundPoint(target), *map);
    if (!from || !to || !Navigation::pathFinder()->FindPath(*from, *to, _corners)) {
        return false;
    }
    _destination = OnGround(*to, *map);
    _nextCorner = 1;
    _lengthAfterNextCorner = 0.0f;
    for (std::size_t i = 2; i < _corners.size(); ++i) {
        _lengthAfterNextCorner += glm::distance(_corners[i - 1], _corners[i]);
    }
    return true;
}

float NavigationAgent::remainingDistance() const {
    if (!std::isfinite(_destination.x)) {
        return kInfinity;
    }
    const Vector2 here = GroundPoint(position());
    if (!hasPath()) {
        return glm::distance(here, GroundPoint(_destination));
    }
    return glm::distance(here, _corners[_nextCorner]) + _lengthAfterNextCorner;
}

void NavigationAgent::ResetPath() {
    Clear();
}

void NavigationAgent::Move(const Vector3& offset) {
    const WalkableMap* map = Navigation::map();
    if (!isActiveAndEnabled() || map == nullptr) {
        return;
    }
    transform().position(OnGround(map->Slide(GroundPoint(position()), GroundPoint(offset)), *map));
}

bool NavigationAgent::Warp(const Vector3& target) {
    Clear();
    const WalkableMap* map = Navigation::map();
    if (!isActiveAndEnabled() || map == nullptr) {
        return false;
    }
    const std::optional<Vector2> point = Snap(GroundPoint(target), *map);
    if (!point) {
        return false;
    }
    transform().position(OnGround(*point, *map));
    return true;
}

Vector3 NavigationAgent::position() const {
    return transform().position();
}

void NavigationAgent::OnEnable() {
    Clear();
    _isStopped = false;
    Navigation::Join(*this);
}

void NavigationAgent::OnDisable() {
    Navigation::Leave(*this);
    Clear();
    _isStopped = false;
}

void NavigationAgent::Clear() {
    _corners.clear();
    _nextCorner = 0;
    _lengthAfterNextCorner = 0.0f;
    _destination = Vector3(kInfinity);
    _velocity = Vector3(0.0f);
}

void NavigationAgent::Advance(float deltaTime, const WalkableMap& map) {
    if (!hasPath() || _isStopped || !(_speed > 0.0f) || !(deltaTime > 0.0f)) {
        _velocity = Vector3(0.0f);
        return;
    }
    const Vector2 start = GroundPoint(position());
    Vector2 here = start;
    const float remaining = glm::distance(here, _corners[_nextCorner]) + _lengthAfterNextCorner;
    const float toStop = remaining - std::max(_stoppingDistance, 0.0f) * kStopInside;
    float budget = _speed * deltaTime;
    const bool ends = budget >= toStop;
    if (ends) {
        budget = std::max(toStop, 0.0f);
    }
    while (budget > 0.0f && hasPath()) {
        const Vector2 corner = _corners[_nextCorner];
        const float leg = glm::distance(here, corner);
        if (leg > budget) {
            here += (corner - here) * (budget / leg);
            break;
        }
        here = corner;
        budget -= leg;
        if (++_nextCorner < _corners.size()) {
            _lengthAfterNextCorner -= glm::distance(corner, _corners[_nextCorner]);
        }
    }
    if (ends) {
        // Without a stopping distance the walk ends on the destination itself, not beside it.
        if (!(_stoppingDistance > 0.0f)) {
            here = _corners.back();
        }
        _corners.clear();
        _nextCorner = 0;
    }
    const Vector2 step = (here - start) / deltaTime;
    _velocity = Vector3(step.x, 0.0f, step.y);
    transform().position(OnGround(here, map));
}

}  // namespace engine
