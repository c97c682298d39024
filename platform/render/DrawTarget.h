#pragma once

#include <string_view>

#include "platform/engine/Math.h"

namespace render {

// A rectangle on a target, in its units (pixels or character cells), y growing downwards.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool Contains(engine::Vector2 point) const {
        return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
    }
};

// What a flat area of the scene is, so that a target can draw each kind its own way.
enum class AreaKind { Ground, Building, SeeThroughBuilding };

// Where a picture goes: an image in memory (which the window shows) or a grid of characters.
// Positions and sizes are in the target's units; one unit is `unitAspect` times as tall as it is
// wide (1 for pixels, about 2 for terminal cells).
class DrawTarget {
public:
    virtual ~DrawTarget() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual float unitAspect() const { return 1.0f; }
    // Whether the interface's canvases fill the whole target instead of keeping their aspect: a
    // target whose text has one coarse size needs the room.
    virtual bool stretchesCanvases() const { return false; }

    virtual void Clear(const engine::Color& color) = 0;
    virtual void FillArea(const ScreenRect& area, const engine::Color& color, AreaKind kind) = 0;
    // A character seen from above: a disc of `radius` (horizontal units) around `centre`.
    virtual void DrawFigure(engine::Vector2 centre, float radius, const engine::Color& color) = 0;
    // A leader's name over its figure; the player's own is marked out.
    virtual void DrawName(engine::Vector2 figureCentre, float figureRadius, std::string_view name,
                          bool isPlayer) = 0;
    // A debug line, one unit wide. A target too coarse for thin lines leaves it out.
    virtual void DrawLine(engine::Vector2 /*from*/, engine::Vector2 /*to*/, const engine::Color& /*color*/) {}

    // The user interface. A text's `size` is its height in the target's units (a grid of
    // characters has one size); `box` is the rectangle the layout gives it.
    virtual void FillPanel(const ScreenRect& area, const engine::Color& color) = 0;
    virtual float MeasureText(std::string_view text, float size) = 0;
    virtual float LineHeight(float size) = 0;
    virtual void DrawText(const ScreenRect& box, engine::Vector2 topLeft, std::string_view text,
                          const engine::Color& color, float size) = 0;
};

}  // namespace render
