/*
 * Converts float colours to 8-bit pixels and creates and clears the picture's storage.
 */
#include "platform/render/Image.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

// Channels outside 0..1 saturate instead of wrapping; 0.5 becomes 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Pixel ToPixel(const engine::Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Image::Image(int width, int height)
    : _pixels(width, height, "an image needs a width and a height of at least one pixel") {}

void Image::Clear(const Pixel& color) {
    std::fill(_pixels.cells().begin(), _pixels.cells().end(), color);
}

}  // namespace render
