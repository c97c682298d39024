/*
 * Keeps the navigation state of the whole process and runs its frame step. Components enter and
 * leave its lists through Join and Leave; an area or obstacle doing so only marks the map as
 * changed, and the next call of map() builds the map and its path finder anew. Step walks each
 * listed agent and hands it to the avoidance in one sweep, and has the overlaps pushed apart
 * afterwards.
 */
#include "platform/engine/navigation/Navigation.h"

#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/ComponentTypes.h"
#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/engine/navigation/AgentAvoidance.h"
#include "platform/engine/navigation/AgentWalkList.h"
#include "platform/engine/navigation/NavigationAgent.h"
#include "platform/engine/navigation/NavigationArea.h"
#include "platform/engine/navigation/PathFinder.h"
#include "platform/engine/physics/ActiveList.h"

namespace engine {

namespace {

// `map` and `pathFinder` are set or null together: the path finder is made from the map and is
// dropped before it.
struct NavigationState {
    AgentWalkList walks;
    AgentAvoidance avoidance;
    ActiveList<NavigationArea> areas;
    ActiveList<NavigationObstacle> obstacles;
    bool mapChanged = false;
    std::unique_ptr<WalkableMap> map;
    std::unique_ptr<PathFinder> pathFinder;
};

// Never destroyed, so that components outliving static destruction still find it.
NavigationState& State() {
    static auto* const state = new NavigationState;
    return *state;
}

// The absolute scale keeps the minimum below the maximum for a negative scale. Size (4, 1, 2) at
// scale -2, standing on x 10 and z 5, has the half size (4, 2) and covers (6, 3) to (14, 7).
GroundRect Footprint(const Transform& transform, const Vector3& size) {
    const Vector2 centre = GroundPoint(transform.position());
    const Vector2 half = GroundPoint(size) * (0.5f * std::abs(transform.scale()));
    return {centre - half, centre + half};
}

}  // namespace

void Navigation::ReadAgentFields(NavigationAgent& agent, const FieldReader& fields) {
    agent.speed(fields.ReadFloat("speed", agent.speed()));
    agent.radius(fields.ReadFloat("radius", agent.radius()));
    agent.avoidancePriority(fields.ReadInt("avoidancePriority", agent.avoidancePriority()));
    agent.stoppingDistance(fields.ReadFloat("stoppingDistance", agent.stoppingDistance()));
}

void Navigation::Install(Engine& engine) {
    ComponentTypes& types = engine.componentTypes();
    types.Register<NavigationAgent>("NavigationAgent", ReadAgentFields);
    types.Register<NavigationArea>("NavigationArea", [](NavigationArea& area, const FieldReader& fields) {
        const Vector3 size = fields.ReadVector3("size");
        // Negated tests, so that a NaN is refused too. The height is not tested, as the map takes
        // only x and z of the size.
        if (!(size.x > 0.0f) || !(size.z > 0.0f)) {
            fields.Fail("size", "the area needs a positive width (x) and depth (z)");
        }
        area.size(size);
        area.cellSize(fields.ReadFloat("cellSize", area.cellSize()));
        if (!(area.cellSize() > 0.0f)) {
            fields.Fail("cellSize", "the cell size must be positive");
        }
        if (const std::optional<std::string> problem =
                WalkableMapSizeProblem(GroundPoint(size), area.cellSize())) {
            fields.Fail("cellSize", *problem);
        }
        area.clearance(fields.ReadFloat("clearance", area.clearance()));
    });
    types.Register<NavigationObstacle>("NavigationObstacle",
                                       [](NavigationObstacle& obstacle, const FieldReader& fields) {
                                           obstacle.size(fields.ReadVector3("size", obstacle.size()));
                                       });
    engine.AddHook(
        FramePhase::Navigation, [&clock = engine.clock()] { Step(clock.deltaTime()); },
        "the navigation step");
}

const WalkableMap* Navigation::map() {
    NavigationState& state = State();
    if (!state.mapChanged) {
        return state.map.get();
    }
    // Cleared before the build, so that an area that makes no map is tried and reported once per
    // change, not at every call.
    state.mapChanged = false;
    // Pointers given out by earlier calls end here, so a caller must ask again after a change
    // instead of keeping one.
    state.pathFinder.reset();
    state.map.reset();
    NavigationArea* area = state.areas.First();
    if (area == nullptr) {
        return nullptr;
    }
    const Vector3 centre = area->transform().position();
    WalkableMapDesc desc;
    // The object's scale is not applied here, unlike for an obstacle: a width of 10 centred on x 3
    // spans -2 to 8.
    desc.min = GroundPoint(centre - area->size() * 0.5f);
    desc.max = GroundPoint(centre + area->size() * 0.5f);
    desc.cellSize = area->cellSize();
    desc.groundHeight = centre.y;
    desc.buildingClearance = area->clearance();
    state.obstacles.ForEach([&desc](NavigationObstacle& obstacle) {
        desc.buildings.push_back(Footprint(obstacle.transform(), obstacle.size()));
    });
    try {
        state.map = std::make_unique<WalkableMap>(desc);
        state.pathFinder = std::make_unique<PathFinder>(*state.map);
    } catch (const std::exception& error) {  // a bad area, or one too large for the memory there is
        // The map may stand already when making the path finder throws; dropping it keeps a map
        // from being given out without its path finder.
        state.map.reset();
        const Scene* scene = area->sceneObject().scene();
        Console::Error("Navigation area '" + area->sceneObject().name() + "'" +
                       (scene != nullptr ? " of the scene '" + scene->name() + "'" : std::string()) +
                       " makes no map: " + error.what());
    }
    return state.map.get();
}

PathFinder* Navigation::pathFinder() {
    // map() comes first because it may replace the path finder that is read after it.
    return map() != nullptr ? State().pathFinder.get() : nullptr;
}

std::optional<Vector3> Navigation::SamplePosition(const Vector3& source, float maxDistance) {
    const WalkableMap* walkable = map();
    if (walkable == nullptr) {
        return std::nullopt;
    }
    const std::optional<Vector2> point = walkable->NearestWalkable(GroundPoint(source), maxDistance);
    if (!point) {
        return std::nullopt;
    }
    return Vector3(point->x, walkable->groundHeight(), point->y);
}

void Navigation::Step(float deltaTime) {
    const WalkableMap* walkable = map();
    if (walkable == nullptr) {
        return;
    }
    NavigationState& state = State();
    AgentAvoidance& avoidance = state.avoidance;
    avoidance.Begin(state.walks.size());
    // Each agent is added where its walk left it, and one that arrived holds its ground. Pushing
    // waits until all are added, so that no agent is pushed against another's place from before
    // its walk.
    state.walks.ForEach([deltaTime, walkable, &avoidance](Transform& transform, AgentWalk& walk) {
        const bool arrived = walk.Advance(transform, deltaTime, *walkable);
        avoidance.Add(transform, walk.radius, walk.avoidancePriority, arrived);
    });
    avoidance.PushApart(*walkable);
}

void Navigation::MapChanged() {
    // Only a mark, so that many changes between two requests for the map cost one build.
    State().mapChanged = true;
}

void Navigation::Join(NavigationAgent& agent) {
    agent._walks = &State().walks;
    // Copies the agent's own walk, with the settings made so far, into the list; while the slot is
    // listed the agent reads and writes that copy.
    agent._walks->Add(agent._slot, agent.transform(), agent._walk);
}

void Navigation::Leave(NavigationAgent& agent) {
    // An unlisted slot gets the agent's own walk back, so leaving again in the destructor after
    // OnDisable changes nothing.
    agent._walk = State().walks.Remove(agent._slot, agent._walk);
}

void Navigation::Join(NavigationArea& area) {
    State().areas.Add(area, area._slot);
    MapChanged();
}

void Navigation::Leave(NavigationArea& area) {
    State().areas.Remove(area._slot);
    MapChanged();
}

void Navigation::Join(NavigationObstacle& obstacle) {
    State().obstacles.Add(obstacle, obstacle._slot);
    MapChanged();
}

void Navigation::Leave(NavigationObstacle& obstacle) {
    State().obstacles.Remove(obstacle._slot);
    MapChanged();
}

}  // namespace engine
