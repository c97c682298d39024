#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/Math.h"

namespace crowd {

struct MapSettings;

// The minimap's markers, seen from the one `MapTarget` entity: a marker is shown while it stands
// closer than the map's radius (heights ignored) or is permanently visible, and a shown marker
// takes its place on the map, x from the world x axis and y from the world z axis, 1 being the
// rim. A marker that is not shown keeps its last place; without a target nothing changes.
class MapSystem final : public ecs::IInitializeSystem, public ecs::IExecuteSystem {
public:
    // Raises std::invalid_argument for a radius that is not positive: it would put every marker
    // at 0 / 0.
    MapSystem(Contexts& contexts, const MapSettings& mapSettings);

    // Points the map's arrow straight ahead (a second arrow rotation is the ECS error).
    void Initialize() override;
    // Raises ecs::EcsError when more than one entity is the map's target.
    void Execute() override;

private:
    GameContext& _gameContext;
    ecs::Group<GameEntity>& _target;
    ecs::Group<GameEntity>& _mapObjects;
    float _radius;
    engine::Vector3 _posCache{0.0f};
    std::vector<GameEntity*> _snapshot;
};

}  // namespace crowd
