#pragma once

#include "platform/engine/Math.h"
#include "platform/render/DrawTarget.h"

namespace render {

// How a picture is shown in a window of another size: scaled whole with its aspect kept and
// centred, bars filling the rest at the sides or at the top and bottom. Points of the window map
// back to the picture through the same transform, so what a click presses is what it shows.
class Letterbox {
public:
    // The scale that fits a picture whole into a room.
    static float FitScale(float pictureWidth, float pictureHeight, float roomWidth, float roomHeight);

    Letterbox(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight);

    int windowWidth() const { return _windowWidth; }
    int windowHeight() const { return _windowHeight; }
    // Where the picture lies in the window, in window pixels.
    const ScreenRect& shown() const { return _shown; }
    // The point of the picture under a point of the window (outside the picture over a bar).
    engine::Vector2 ToPicture(engine::Vector2 windowPoint) const;

private:
    int _windowWidth;
    int _windowHeight;
    float _scale;
    ScreenRect _shown;
};

}  // namespace render
