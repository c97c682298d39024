#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/physics/ActiveList.h"

namespace engine {

// The ground that agents walk on: a rectangle of `size` (x by z) centred on its object, at the
// object's height, in square cells of `cellSize`. Buildings (NavigationObstacle) grown by
// `clearance` are cut out of it. The first area to become active makes the map (see Navigation);
// changes take effect when the map is next used.
class NavigationArea : public Component {
public:
    NavigationArea() = default;
    ~NavigationArea() override;

    const Vector3& size() const { return _size; }
    void size(const Vector3& value);
    float cellSize() const { return _cellSize; }
    void cellSize(float value);
    float clearance() const { return _clearance; }
    void clearance(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    Vector3 _size{0.0f};
    float _cellSize = 0.5f;
    float _clearance = 0.0f;
    ActiveListSlot _slot;
};

// A building: a rectangle of `size` (x by z, times the object's scale) centred on its object that
// agents cannot enter. It is read when the map is made, so a building that moves later stays
// where it was until the map is made again.
class NavigationObstacle : public Component {
public:
    NavigationObstacle() = default;
    ~NavigationObstacle() override;

    const Vector3& size() const { return _size; }
    void size(const Vector3& value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    Vector3 _size{1.0f};
    ActiveListSlot _slot;
};

}  // namespace engine
