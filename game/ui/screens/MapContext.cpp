/*
 * Keeps a table from marker entities to their images on the map area and updates it from Game
 * context events. Activate registers for the arrow's rotation and creates a listener entity that
 * hears of markers added or removed; a marker that gets an image then has this object registered
 * on its own entity for position, visibility and destruction. Positions are scaled by a radius
 * cached whenever the map area changes.
 */
#include "game/ui/screens/MapContext.h"

#include <memory>
#include <stdexcept>

#include "game/shell/logging/LogManager.h"
#include "game/shell/settings/Settings.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/UserInterface.h"

namespace crowd {
namespace {

ILog& Log() {
    static ILog& log = LogManager::GetLogger("MapContext");
    return log;
}

}  // namespace

MapContext::MapContext(Contexts& contexts, const MapMarkers& markerData)
    : _gameContext(contexts.game()), _markerData(markerData) {
    // The radius is derived from the map area, so a write to the property has to reach
    // OnPropertyChanged.
    mapRectProperty.AddListener(*this);
}

MapContext::~MapContext() {
    mapRectProperty.RemoveListener(*this);
}

void MapContext::OnPropertyChanged() {
    // An area 200 wide gives a radius of 100; no area gives 0.
    const engine::RectTransform* rect = MapRect();
    _mapRadius = rect != nullptr ? rect->width() / 2.0f : 0.0f;
}

void MapContext::Activate() {
    // The arrow is checked before anything is registered, so the throw leaves no listener behind.
    GameEntity* arrow = _gameContext.arrowRotationEntity();
    if (arrow == nullptr)
        throw std::logic_error("MapContext: the Game context has no ArrowRotation; the map system makes it");
    arrow->AddArrowRotationListener(this);
    // This entity exists only to carry the two marker registrations; Deactivate destroys it to end
    // them.
    _listener = _gameContext.CreateEntity();
    _listener->AddMapMarkerListener(this);
    _listener->AddMapMarkerRemovedListener(this);
}

void MapContext::Deactivate() {
    if (GameEntity* arrow = _gameContext.arrowRotationEntity())
        arrow->RemoveArrowRotationListener(this);
    for (const auto& [entity, image] : _markers) {
        // An entity destroyed outright (not through `Destroyed`) lost its listener lists with it.
        if (!entity->isEnabled())
            continue;
        entity->RemoveDestroyedListener(this);
        entity->RemoveMapMarkerPositionListener(this);
        entity->RemoveVisibleListener(this);
        entity->RemoveVisibleRemovedListener(this);
    }
    if (_listener != nullptr)
        _listener->Destroy();
    _listener = nullptr;
}

void MapContext::OnArrowRotation(GameEntity* /*entity*/, const engine::Quaternion& Value) {
    const float yaw = engine::EulerAngles(Value).y;
    // Only z is written, so x and y stay 0; a yaw of 30 becomes a z of -30.
    _targetRotCache.z = -yaw;
    ArrowRotation(engine::Euler(_targetRotCache));
}

void MapContext::OnMapMarker(GameEntity* entity, const std::string& SpriteName) {
    engine::RectTransform* mapRect = MapRect();
    if (mapRect == nullptr)
        throw std::logic_error("MapContext: a marker arrived before the map area was set");
    const MapMarker* style = _markerData.GetWithName(SpriteName);
    if (style == nullptr) {
        Log().ErrF("No marker style is named \"{0}\"; the marker is not shown", {SpriteName});
        return;
    }
    auto object = std::make_unique<engine::SceneObject>("Marker");
    auto& rect = object->AddComponent<engine::RectTransform>();
    auto& image = object->AddComponent<engine::Image>();
    image.sprite(engine::Sprite{style->Sprite});
    // OnVisible and OnVisibleRemoved report only later changes, so the image starts from the
    // entity's present state.
    image.enabled(entity->isVisible());
    rect.size({style->Size, style->Size});
    // The map area takes over the object here; the table keeps a plain pointer to its image.
    mapRect->sceneObject().AddChild(std::move(object));
    entity->AddMapMarkerPositionListener(this);
    entity->AddDestroyedListener(this);
    entity->AddVisibleListener(this);
    entity->AddVisibleRemovedListener(this);
    _markers[entity] = &image;
}

void MapContext::OnMapMarkerPosition(GameEntity* entity, const engine::Vector3& Value) {
    engine::Image* image = FindMarker(entity);
    if (image == nullptr)
        return;
    // Half the marker's width is taken off the radius so that its edge stays inside: with a radius
    // of 100 and a marker 20 wide, a Value of length 1 puts the centre at 90 and the outer edge at
    // 100.
    const float width = image->sceneObject().GetComponent<engine::RectTransform>()->width();
    image->transform().localPosition(Value * (_mapRadius - 0.5f * width));
}

void MapContext::OnVisible(GameEntity* entity) {
    if (engine::Image* image = FindMarker(entity))
        image->enabled(true);
}

void MapContext::OnVisibleRemoved(GameEntity* entity) {
    if (engine::Image* image = FindMarker(entity))
        image->enabled(false);
}

void MapContext::OnMapMarkerRemoved(GameEntity* entity) {
    RemoveMarker(entity);
}

void MapContext::OnDestroyed(GameEntity* entity) {
    RemoveMarker(entity);
}

engine::Image* MapContext::FindMarker(GameEntity* entity) const {
    const auto found = _markers.find(entity);
    return found == _markers.end() ? nullptr : found->second;
}

void MapContext::RemoveMarker(GameEntity* entity) {
    // A removed marker and a destroyed entity both lead here, so a second call for the same entity
    // finds nothing and returns.
    const auto found = _markers.find(entity);
    if (found == _markers.end())
        return;
    engine::SceneObject& object = found->second->sceneObject();
    // The object is fetched before the erase, which invalidates the iterator, and the entry goes
    // before its image is destroyed.
    _markers.erase(found);
    object.Destroy();
}

}  // namespace crowd
