/*
 * Projects world positions onto the minimap plane around the current target. The constructor fixes
 * the radius and the groups, Initialize creates the arrow rotation, and each Execute works out
 * visibility and place afresh.
 */
#include "game/gameplay/systems/minimap/MapSystem.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/shell/settings/Settings.h"

namespace crowd {

MapSystem::MapSystem(Contexts& contexts, const MapSettings& mapSettings)
    : _gameContext(contexts.game()),
      _target(_gameContext.GetGroup(GameMatcher::AllOf({GameMatcher::MapTarget(), GameMatcher::Position()}))),
      _mapObjects(
          _gameContext.GetGroup(GameMatcher::AllOf({GameMatcher::MapMarker(), GameMatcher::Position()}))),
      _radius(mapSettings.Radius) {
    // The negated comparison refuses NaN as well, which `_radius <= 0.0f` would let through.
    if (!(_radius > 0.0f))
        throw std::invalid_argument("MapSystem: the map radius must be positive, not " +
                                    std::to_string(_radius));
}

void MapSystem::Initialize() {
    _gameContext.SetArrowRotation(engine::kIdentity);
}

void MapSystem::Execute() {
    GameEntity* target = _target.GetSingleEntity();
    if (target == nullptr)
        return;
    const engine::Vector3 centre = target->position()->Value;
    for (GameEntity* marker : _mapObjects.GetEntities(_snapshot)) {
        const engine::Vector3& place = marker->position()->Value;
        const engine::Vector3 offset(place.x - centre.x, 0.0f, place.z - centre.z);
        const float distance = engine::Magnitude(offset);
        // The comparison is strict: an ordinary marker exactly on the radius is hidden.
        const bool shown = marker->isPermanentlyVisibleMapMarker() || distance < _radius;
        marker->isVisible(shown);
        if (!shown)
            continue;
        // With a radius of 60, a marker 30 units along +x lands at (0.5, 0). A permanently visible
        // one 90 units away is clamped to 60 / 60 and sits on the rim at (1, 0).
        const engine::Vector3 onMap = engine::Normalize(offset) * (std::min(distance, _radius) / _radius);
        _posCache.x = onMap.x;
        _posCache.y = onMap.z;
        marker->ReplaceMapMarkerPosition(_posCache);
    }
}

}  // namespace crowd
