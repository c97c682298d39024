/*
 * Gives an agent its route and its direct moves. SetDestination snaps both ends to the map, has
 * the path finder fill `_corners` and points the walk at that storage, which the navigation step
 * then follows. Clear drops the route, and an infinite `_destination` marks having none.
 */
#include "platform/engine/navigation/NavigationAgent.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/engine/navigation/Navigation.h"
#include "platform/engine/navigation/PathFinder.h"
#include "platform/engine/navigation/WalkableMap.h"

namespace engine {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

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

void NavigationAgent::avoidancePriority(int value) {
    // Clamped before it is narrowed: 70000 becomes 99, where the cast alone would wrap it to 4464.
    walk().avoidancePriority = static_cast<std::int16_t>(std::clamp(value, kMostImportant, kLeastImportant));
}

bool NavigationAgent::SetDestination(const Vector3& target) {
    // Comes first, so that each failing return below leaves no destination and the walk has no
    // route while `_corners` is refilled.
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
    float lengthAfterSecond = 0.0f;
    // Starts with the leg to the third corner, as the one to the second is measured from the
    // agent. Corners (0, 0), (3, 0), (3, 4) give 4 here, and 7 remain at the start.
    for (std::size_t i = 2; i < _corners.size(); ++i) {
        lengthAfterSecond += glm::distance(_corners[i - 1], _corners[i]);
    }
    // The walk keeps a bare pointer, so `_corners` must not change while the route is walked.
    walk().StartRoute(_corners.data(), static_cast<std::uint32_t>(_corners.size()), lengthAfterSecond);
    return true;
}

float NavigationAgent::remainingDistance() const {
    if (!std::isfinite(_destination.x)) {
        return kInfinity;
    }
    const Vector2 here = GroundPoint(position());
    const AgentWalk& route = walk();
    if (!route.hasPath()) {
        return glm::distance(here, GroundPoint(_destination));
    }
    return glm::distance(here, route.corner) + route.lengthAfterNextCorner;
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

void NavigationAgent::OnEnable() {
    // Must precede Join, which copies `_walk` into the list.
    Clear();
    _walk.isStopped = false;
    Navigation::Join(*this);
}

void NavigationAgent::OnDisable() {
    // Must come first, as it writes the listed walk over `_walk`: done last, it would bring an old
    // `isStopped` back.
    Navigation::Leave(*this);
    Clear();
    _walk.isStopped = false;
}

void NavigationAgent::Clear() {
    _corners.clear();
    walk().ClearRoute();
    _destination = Vector3(kInfinity);
}

}  // namespace engine
