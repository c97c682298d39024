#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/ui/DrawingOrder.h"
#include "platform/render/DrawTarget.h"
#include "platform/render/SpriteColors.h"

namespace engine {
class Button;
class SceneObject;
class ScreenFocus;
class TextInputField;
}  // namespace engine

namespace render {

// Draws the shown canvases of the user interface over the scene, lowest sorting order first.
// A canvas's RectTransform is its reference size, fitted whole into the target and centred (spread
// over the whole of a target that stretches canvases); below it, an object's rectangle has the size
// of its RectTransform (the parent's rectangle when it has none) and its pivot (the centre unless
// set) sits at its local position from the parent's centre (y up). Images are flat panels in their
// sprite's colour (the stand-in has no textures, see SpriteColors), buttons are panels with a rim
// (in their own image's colour, blue without one), labels are their text in their colour, on as
// many lines as the text has, sized to the rectangle; an input field shows its text and, while it
// has the focus, a caret. A CanvasGroup multiplies the opacity of everything below it. The control
// that has the keyboard's focus is framed. Where each panel was drawn is kept for the pointer until
// the next frame: a panel in front takes a tap for the button or field it belongs to (its own
// object's, or the nearest above it), and a panel of no control keeps the tap from what lies under
// it.
class InterfaceRenderer {
public:
    void Draw(DrawTarget& target);
    void spriteColors(SpriteColors colors) { _sprites = std::move(colors); }
    // Where the keyboard's focus is (nullptr: nowhere); it must outlive the renderer.
    void focus(const engine::ScreenFocus* value) { _focus = value; }

    // The button or input field whose panel is in front at `point` in the last frame; nullptr
    // when none is, or another panel covers it there.
    const engine::Button* ButtonAt(engine::Vector2 point) const;
    engine::TextInputField* FieldAt(engine::Vector2 point) const;

private:
    struct Scale {
        float x;
        float y;
    };
    // The control a drawn panel belongs to (both nullptr: none).
    struct Owner {
        const engine::Button* button = nullptr;
        engine::TextInputField* field = nullptr;
    };
    struct Hit {
        ScreenRect rect;
        Owner owner;
    };

    const Hit* HitAt(engine::Vector2 point) const;
    void DrawObject(DrawTarget& target, const engine::SceneObject& object, const ScreenRect& parent,
                    const Scale& scale, float alpha, bool isCanvasRoot, Owner owner);
    void FrameIfFocused(DrawTarget& target, const engine::Component& control, const ScreenRect& box,
                        float alpha);
    void DrawText(DrawTarget& target, const ScreenRect& box, std::string_view text, engine::Color color,
                  float alpha, const engine::TextInputField* caretOf);

    SpriteColors _sprites;
    const engine::ScreenFocus* _focus = nullptr;
    engine::DrawingOrder _order;
    std::vector<Hit> _hits;
};

}  // namespace render
