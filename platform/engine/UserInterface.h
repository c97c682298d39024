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
// places the rectangle's pivot, relative to its parent's. The pivot is given as shares of the
// width and the height from the left and bottom edges: the centre unless set (a bar that fills
// from its left end has its pivot on that end).
class RectTransform : public Component {
public:
    float width() const { return _size.x; }
    float height() const { return _size.y; }
    const Vector2& size() const { return _size; }
    void size(const Vector2& value) { _size = value; }
    const Vector2& pivot() const { return _pivot; }
    void pivot(const Vector2& value) { _pivot = value; }

private:
    Vector2 _size{0.0f};
    Vector2 _pivot{0.5f};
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
