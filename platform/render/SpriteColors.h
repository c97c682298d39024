#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/UserInterface.h"

namespace engine {
class Resources;
}  // namespace engine

namespace render {

// The colours that stand for the user interface's sprites, since the stand-in draws no pictures:
// the data resource "Sprites", {"Sprites": [{"Name": "ProgressFill", "Color": [r, g, b, a]}]},
// each channel from 0 to 1. A sprite the table lacks gets a colour of its own made from its name;
// an image without a sprite is white.
class SpriteColors {
public:
    // Raises engine::DataError, naming the file, for a malformed table; a missing one is empty.
    static SpriteColors Load(engine::Resources& resources);

    engine::Color Of(const engine::Sprite& sprite) const;

private:
    std::map<std::string, engine::Color, std::less<>> _colors;
};

}  // namespace render
