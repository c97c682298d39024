/*
 * Works out one scale and offset when constructed, and uses the same pair to place the picture and
 * to undo that placement for points.
 */
#include "platform/render/Letterbox.h"

#include <algorithm>

namespace render {

float Letterbox::FitScale(float pictureWidth, float pictureHeight, float roomWidth, float roomHeight) {
    // The tighter side decides: a 400 by 300 picture in an 800 by 800 room gets min(2, 2.67) = 2.
    return std::min(roomWidth / pictureWidth, roomHeight / pictureHeight);
}

Letterbox::Letterbox(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight)
    : _windowWidth(windowWidth),
      _windowHeight(windowHeight),
      _scale(FitScale(static_cast<float>(pictureWidth), static_cast<float>(pictureHeight),
                      static_cast<float>(windowWidth), static_cast<float>(windowHeight))) {
    const float width = static_cast<float>(pictureWidth) * _scale;
    const float height = static_cast<float>(pictureHeight) * _scale;
    _shown = {(static_cast<float>(windowWidth) - width) * 0.5f,
              (static_cast<float>(windowHeight) - height) * 0.5f, width, height};
}

engine::Vector2 Letterbox::ToPicture(engine::Vector2 windowPoint) const {
    // With that picture, shown from (0, 100), the window's (400, 400) gives (200, 150).
    return (windowPoint - engine::Vector2{_shown.x, _shown.y}) / _scale;
}

}  // namespace render
