#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// An image asset of the user interface, by name.
struct Sprite {
    std::string name;
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

// The rectangle of a user-interface object: its size in interface units. The object's transform
// places the rectangle's pivot, relative to its parent's.
class RectTransform : public Component {
public:
    float width() const { return _size.x; }
    float height() const { return _size.y; }
    const Vector2& size() const { return _size; }
    void size(const Vector2& value) { _size = value; }

private:
    Vector2 _size{0.0f};
};

// A user-interface image showing one sprite; shown while enabled.
class Image : public Component {
public:
    const Sprite& sprite() const { return _sprite; }
    void sprite(Sprite value) { _sprite = std::move(value); }

private:
    Sprite _sprite;
};

}  // namespace engine
