#include "platform/render/Image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace render {
namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Pixel ToPixel(const engine::Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Image::Image(int width, int height) : _width(width), _height(height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("an image needs a width and a height of at least one pixel");
    _pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

void Image::Clear(const Pixel& color) {
    std::fill(_pixels.begin(), _pixels.end(), color);
}

}  // namespace render
