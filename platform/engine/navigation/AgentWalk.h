#pragma once

#include <cstdint>

#include "platform/engine/Math.h"

namespace engine {

class Transform;
class WalkableMap;

// What the navigation step reads and writes of one agent every frame: its walking settings and
// where it is along its route. The step keeps these side by side for all active agents (see
// AgentWalkList), so that it walks them in order; an agent that is not active keeps its own.
struct AgentWalk {
    // The route's corners in the ground plane, in storage that the agent owns; the ones before
    // `nextCorner` are behind. `corner` is a copy of the next one, so that a walk between two
    // corners reads nothing else.
    const Vector2* corners = nullptr;
    Vector2 corner{0.0f};
    std::uint32_t cornerCount = 0;
    std::uint32_t nextCorner = 0;
    float lengthAfterNextCorner = 0.0f;
    float speed = 3.5f;
    float stoppingDistance = 0.0f;
    // The velocity of the last step's walk.
    Vector3 velocity{0.0f};
    bool isStopped = false;
    // How others push the agent aside (see AgentAvoidance): its rank among them, 0 the most
    // important, and its radius before its object's scale.
    std::int16_t avoidancePriority = 50;
    float radius = 0.5f;

    bool hasPath() const { return nextCorner < cornerCount; }
    // Starts walking a route of `count` corners from the second one.
    void StartRoute(const Vector2* routeCorners, std::uint32_t count, float lengthAfterSecond) {
        corners = routeCorners;
        cornerCount = count;
        nextCorner = 1;
        lengthAfterNextCorner = lengthAfterSecond;
        if (hasPath()) {
            corner = corners[nextCorner];
        }
    }
    // Drops the route and the velocity; the settings stay.
    void ClearRoute() {
        cornerCount = 0;
        nextCorner = 0;
        lengthAfterNextCorner = 0.0f;
        velocity = Vector3(0.0f);
    }
    // Walks the route for `deltaTime` seconds, moving `transform` to where the walk ends. True
    // when the route ended in this step.
    bool Advance(Transform& transform, float deltaTime, const WalkableMap& map);
};

}  // namespace engine
