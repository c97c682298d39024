/*
 * Ties areas and obstacles to Navigation: enabling joins them, disabling or destruction takes them
 * out, and each setter stores its value before reporting that the map changed.
 */
#include "platform/engine/navigation/NavigationArea.h"

#include "platform/engine/navigation/Navigation.h"

namespace engine {

NavigationArea::~NavigationArea() {
    // A base destructor can no longer reach this class's OnDisable, so the area leaves here too,
    // even when an earlier disable already did so.
    Navigation::Leave(*this);
}

void NavigationArea::size(const Vector3& value) {
    _size = value;
    Navigation::MapChanged();
}

void NavigationArea::cellSize(float value) {
    _cellSize = value;
    Navigation::MapChanged();
}

void NavigationArea::clearance(float value) {
    _clearance = value;
    Navigation::MapChanged();
}

void NavigationArea::OnEnable() {
    Navigation::Join(*this);
}

void NavigationArea::OnDisable() {
    Navigation::Leave(*this);
}

NavigationObstacle::~NavigationObstacle() {
    Navigation::Leave(*this);
}

void NavigationObstacle::size(const Vector3& value) {
    _size = value;
    Navigation::MapChanged();
}

void NavigationObstacle::OnEnable() {
    Navigation::Join(*this);
}

void NavigationObstacle::OnDisable() {
    Navigation::Leave(*this);
}

}  // namespace engine
