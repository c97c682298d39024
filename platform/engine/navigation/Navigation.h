#pragma once

#include <optional>

#include "platform/engine/Math.h"
#include "platform/engine/navigation/WalkableMap.h"

namespace engine {

class Engine;
class FieldReader;
class NavigationAgent;
class NavigationArea;
class NavigationObstacle;
class PathFinder;

// The engine's navigation: one walkable map for the process, made from the first active
// NavigationArea and every active NavigationObstacle, and the agents on it, stepped once per frame
// in the navigation phase. A step walks every active and enabled agent along its route, in the
// order in which they became active, and then pushes overlapping agents apart by their radius and
// avoidance priority (see AgentAvoidance).
class Navigation {
public:
    Navigation() = delete;

    // Registers the component types, with these scene-file fields, and runs Step in the engine's
    // navigation phase with the frame time:
    //   NavigationAgent     "speed" 3.5, "radius" 0.5, "avoidancePriority" 50, "stoppingDistance" 0
    //   NavigationArea      "size" [x, y, z] (required), "cellSize" 0.5, "clearance" 0
    //   NavigationObstacle  "size" [x, y, z], default [1, 1, 1]
    static void Install(Engine& engine);
    // Reads the editor fields of a NavigationAgent (or a type derived from it) listed above.
    static void ReadAgentFields(NavigationAgent& agent, const FieldReader& fields);

    // The walkable map, made again first when its area or buildings changed; nullptr while no area
    // is active or the active one cannot make a map (an error line says why).
    static const WalkableMap* map();

    // The walkable point nearest `source` no farther than `maxDistance` (at the map's ground
    // height); none when there is no such point or no map.
    static std::optional<Vector3> SamplePosition(const Vector3& source, float maxDistance);

    static void Step(float deltaTime);

private:
    friend class NavigationAgent;
    friend class NavigationArea;
    friend class NavigationObstacle;

    static PathFinder* pathFinder();
    static void MapChanged();
    static void Join(NavigationAgent& agent);
    static void Leave(NavigationAgent& agent);
    static void Join(NavigationArea& area);
    static void Leave(NavigationArea& area);
    static void Join(NavigationObstacle& obstacle);
    static void Leave(NavigationObstacle& obstacle);
};

}  // namespace engine
