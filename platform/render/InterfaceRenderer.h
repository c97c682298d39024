#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/DrawTarget.h"
#include "platform/render/SpriteColors.h"

namespace engine {
class Button;
class Canvas;
class SceneObject;
class TextInputField;
}  // namespace engine

namespace render {

// Draws the shown canvases of the user interface over the scene, lowest sorting order first.
// A canvas's RectTransform is its reference size, fitted whole into the target and centred (spread
// over the whole of a target that stretches canvases); below it, an object's rectangle has the
// size of its RectTransform (the parent's rectangle when it has none) and its pivot (the centre
// unless set) sits at its local position from the parent's centre (y up). Images are flat panels in their
// sprite's colour (the stand-in has no textures, see SpriteColors), buttons are panels with a rim (in their
// own image's colour, blue without one), labels are their text in their colour, on as many lines as the text
// has, sized to the rectangle; an input field shows its text and, while it has the focus, a caret. A
// CanvasGroup multiplies the opacity of everything below it. Where each button and field was drawn is kept
// for the pointer until the next frame.
class InterfaceRenderer {
public:
    void Draw(DrawTarget& target);
    void spriteColors(SpriteColors colors) { _sprites = std::move(colors); }

    // The topmost button or input field drawn at `point` in the last frame; nullptr when none.
    const engine::Button* ButtonAt(engine::Vector2 point) const;
    engine::TextInputField* FieldAt(engine::Vector2 point) const;

private:
    // Where an object stands in the scenes' order: its scene, then its place among its siblings at
    // every level, so canvases of equal sorting order are drawn in scene and object order.
    struct Order {
        static constexpr std::size_t kDepth = 12;
        std::array<std::uint32_t, kDepth + 1> places{};
        friend auto operator<=>(const Order&, const Order&) = default;
    };
    struct Layer {
        int sortingOrder;
        Order order;
        const engine::Canvas* canvas;
    };
    struct Scale {
        float x;
        float y;
    };
    template <class T>
    struct Hit {
        ScreenRect rect;
        T* part;
    };

    static Order OrderOf(const engine::SceneObject& object);
    void DrawObject(DrawTarget& target, const engine::SceneObject& object, const ScreenRect& parent,
                    const Scale& scale, float alpha, bool isCanvasRoot);
    void DrawText(DrawTarget& target, const ScreenRect& box, std::string_view text, engine::Color color,
                  float alpha, const engine::TextInputField* caretOf);

    SpriteColors _sprites;
    std::vector<Layer> _layers;
    std::vector<Hit<const engine::Button>> _buttons;
    std::vector<Hit<engine::TextInputField>> _fields;
};

}  // namespace render
