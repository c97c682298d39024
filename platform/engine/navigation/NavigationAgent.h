#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/engine/navigation/AgentWalkList.h"
#include "platform/engine/physics/ActiveList.h"

namespace engine {

class WalkableMap;

// Walks its object over the walkable map (see Navigation): to a destination along a route found
// at once, or by relative moves that slide along walls. The navigation step moves it once per
// frame while it is active and enabled; its object's transform is where it is.
//
// Before it has a destination (and after ResetPath, Warp, a failed SetDestination, or being
// switched off and on) it reads as far from arrival: `destination()` is at infinity and
// `remainingDistance()` is infinite. Switching it off drops its route and clears `isStopped`.
class NavigationAgent : public Component {
public:
    NavigationAgent() {
        _corners.reserve(kReservedCorners);
        Clear();
    }
    ~NavigationAgent() override;

    // Walking speed in units per second.
    float speed() const { return walk().speed; }
    void speed(float value) { walk().speed = value; }
    // The agent's size before its object's scale, and its rank among others in avoidance:
    // kMostImportant to kLeastImportant (a value outside is taken as the nearer end). A more
    // important agent pushes a less important one aside, equals share the push.
    static constexpr int kMostImportant = 0;
    static constexpr int kLeastImportant = 99;
    float radius() const { return walk().radius; }
    void radius(float value) { walk().radius = value; }
    int avoidancePriority() const { return walk().avoidancePriority; }
    void avoidancePriority(int value);
    // A walk ends this far (along the route) before the destination.
    float stoppingDistance() const { return walk().stoppingDistance; }
    void stoppingDistance(float value) { walk().stoppingDistance = value; }
    // A stopped agent keeps its route but does not walk it.
    bool isStopped() const { return walk().isStopped; }
    void isStopped(bool value) { walk().isStopped = value; }

    // Finds a route to the walkable point nearest `target` and starts walking it. False, with no
    // destination, when the agent is not active, there is no map or no route.
    [[nodiscard]] bool SetDestination(const Vector3& target);
    const Vector3& destination() const { return _destination; }
    bool hasPath() const { return walk().hasPath(); }
    // Routes are found at once, so none is ever pending.
    bool pathPending() const { return false; }
    // Along the route while there is one, straight to the destination after the walk ended.
    float remainingDistance() const;
    // The velocity of the last navigation step's walk (relative moves, pushes by other agents and
    // warps are not in it).
    const Vector3& velocity() const { return walk().velocity; }
    void ResetPath();

    // Moves the object by `offset` in the ground plane, sliding along walls; keeps the route.
    void Move(const Vector3& offset);
    // Puts the object on the walkable point nearest `position` and drops the route. False when
    // the agent is not active or there is no walkable point.
    [[nodiscard]] bool Warp(const Vector3& position);
    Vector3 position() const { return transform().position(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    // Room made with the agent for a route's corners: routes over a city rarely have more, so
    // finding one allocates nothing (a longer route grows the room once, and it stays).
    static constexpr std::size_t kReservedCorners = 16;

    // The walk in the navigation step's list while the agent is listed there, its own otherwise.
    AgentWalk& walk() { return _slot.listed ? _walks->at(_slot) : _walk; }
    const AgentWalk& walk() const { return _slot.listed ? _walks->at(_slot) : _walk; }
    void Clear();

    // First, beside the component's own fields, so that finding the walk reads one cache line.
    ActiveListSlot _slot;
    AgentWalkList* _walks = nullptr;  // the step's list, once the agent joined it
    Vector3 _destination;
    // The storage of the route's corners, which the walk points into; it keeps its room.
    std::vector<Vector2> _corners;
    AgentWalk _walk;
};

}  // namespace engine
