#pragma once

#include <tuple>
#include <unordered_map>

#include "game/ecs/Contexts.h"
#include "game/ecs/GameEventListeners.h"
#include "platform/binding/BindingContext.h"
#include "platform/binding/BoundProperties.h"
#include "platform/engine/Math.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace crowd {

struct MapMarkers;

// The bound properties, in binding order.
#define CROWD_MAP_PROPERTIES(VALUE, PART)                                                              \
    VALUE(engine::Quaternion, ArrowRotation, arrowRotation, engine::kIdentity)                         \
    /* The map area; setting it, here or from a view, also sets the map's radius to half its width. */ \
    VALUE(engine::RectTransform*, MapRect, mapRect, nullptr)

// The view model of the minimap: one image per marker entity on the map area (`MapRect`), placed,
// shown and hidden as the minimap model's events say, and the arrow's rotation in the plane of the
// screen, against the map target's heading. It listens to the Game context while it is active.
class MapContext final : public binding::BindingContext,
                         public IArrowRotationListener,
                         public IMapMarkerListener,
                         public IMapMarkerRemovedListener,
                         public IDestroyedListener,
                         public IVisibleListener,
                         public IVisibleRemovedListener,
                         public IMapMarkerPositionListener,
                         private binding::IPropertyListener {
public:
    MapContext(Contexts& contexts, const MapMarkers& markerData);
    ~MapContext() override;

    static auto Bindings() { return CROWD_BOUND_BINDINGS(MapContext, CROWD_MAP_PROPERTIES); }

    CROWD_BOUND_ACCESSORS(CROWD_MAP_PROPERTIES)

    // Raises std::logic_error when the Game context has no arrow rotation yet (the map system makes
    // it when it initialises).
    void Activate() override;
    // Stops listening; the images made so far stay as they are.
    void Deactivate() override;

    void OnArrowRotation(GameEntity* entity, const engine::Quaternion& Value) override;
    // Raises std::logic_error when no map area is set.
    void OnMapMarker(GameEntity* entity, const std::string& SpriteName) override;
    void OnMapMarkerRemoved(GameEntity* entity) override;
    void OnDestroyed(GameEntity* entity) override;
    void OnVisible(GameEntity* entity) override;
    void OnVisibleRemoved(GameEntity* entity) override;
    void OnMapMarkerPosition(GameEntity* entity, const engine::Vector3& Value) override;

private:
    void OnPropertyChanged() override;  // the map area changed
    engine::Image* FindMarker(GameEntity* entity) const;
    void RemoveMarker(GameEntity* entity);

    CROWD_BOUND_FIELDS(CROWD_MAP_PROPERTIES)
    GameContext& _gameContext;
    const MapMarkers& _markerData;
    std::unordered_map<GameEntity*, engine::Image*> _markers;
    float _mapRadius = 0.0f;
    engine::Vector3 _targetRotCache{0.0f};
    GameEntity* _listener = nullptr;
};

}  // namespace crowd
