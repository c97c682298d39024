#include "platform/render/Image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace render {
namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// a * b / 255, rounded, for bytes.
int MultiplyBytes(int a, int b) {
    const int product = a * b + 128;
    return (product + (product >> 8)) >> 8;
}

void BlendInto(Pixel& target, const Pixel& color, int alpha) {
    const int keep = 255 - alpha;
    target.r = static_cast<std::uint8_t>(MultiplyBytes(color.r, alpha) + MultiplyBytes(target.r, keep));
    target.g = static_cast<std::uint8_t>(MultiplyBytes(color.g, alpha) + MultiplyBytes(target.g, keep));
    target.b = static_cast<std::uint8_t>(MultiplyBytes(color.b, alpha) + MultiplyBytes(target.b, keep));
    target.a = static_cast<std::uint8_t>(alpha + MultiplyBytes(target.a, keep));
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

void Image::Blend(int x, int y, const Pixel& color, int coverage) {
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return;
    const int alpha = MultiplyBytes(color.a, coverage);
    if (alpha > 0)
        BlendInto(_pixels[Index(x, y)], color, alpha);
}

void Image::BlendSpan(int y, int x0, int x1, const Pixel& color) {
    if (y < 0 || y >= _height || color.a == 0)
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, _width);
    Pixel* row = &_pixels[Index(0, y)];
    if (color.a == 255) {
        std::fill(row + x0, row + std::max(x0, x1), color);
        return;
    }
    for (int x = x0; x < x1; ++x)
        BlendInto(row[x], color, color.a);
}

}  // namespace render
