#pragma once

namespace engine {
class ComponentTypes;
}

namespace crowd {

// Registers the scene scripts that mark the places of a match: "RoadPoints" (field "_points", the
// waypoint objects, at least one) and "GroundPositionMarker" (field "PosTag").
void RegisterMatchScripts(engine::ComponentTypes& types);

}  // namespace crowd
