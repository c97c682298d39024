#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/engine/Math.h"
#include "platform/render/CellGrid.h"

namespace render {

// One pixel, 8 bits a channel, in memory order R, G, B, A.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    friend bool operator==(const Pixel&, const Pixel&) = default;
};

Pixel ToPixel(const engine::Color& color);

// A picture in memory, rows top to bottom. Drawing blends over what is there ("over"), and keeps
// the picture opaque once it has been cleared with an opaque colour.
class Image {
public:
    Image(int width, int height);

    int width() const { return _pixels.width(); }
    int height() const { return _pixels.height(); }
    const Pixel& At(int x, int y) const { return _pixels.cells()[_pixels.Index(x, y)]; }
    const Pixel* data() const { return _pixels.cells().data(); }
    Pixel* data() { return _pixels.cells().data(); }

    void Clear(const Pixel& color);
    // Blends `color` over pixel (x, y) with `coverage` (0..255) times the colour's alpha;
    // a pixel outside the picture is left alone.
    void Blend(int x, int y, const Pixel& color, int coverage = 255);
    // Blends over a row from x0 to x1 (exclusive), clipped to the picture.
    void BlendSpan(int y, int x0, int x1, const Pixel& color);

private:
    CellGrid<Pixel> _pixels;
};

namespace detail {

// a * b / 255, rounded, for bytes.
inline int MultiplyBytes(int a, int b) {
    const int product = a * b + 128;
    return (product + (product >> 8)) >> 8;
}

inline void BlendInto(Pixel& target, const Pixel& color, int alpha) {
    const int keep = 255 - alpha;
    target.r = static_cast<std::uint8_t>(MultiplyBytes(color.r, alpha) + MultiplyBytes(target.r, keep));
    target.g = static_cast<std::uint8_t>(MultiplyBytes(color.g, alpha) + MultiplyBytes(target.g, keep));
    target.b = static_cast<std::uint8_t>(MultiplyBytes(color.b, alpha) + MultiplyBytes(target.b, keep));
    target.a = static_cast<std::uint8_t>(alpha + MultiplyBytes(target.a, keep));
}

}  // namespace detail

inline void Image::Blend(int x, int y, const Pixel& color, int coverage) {
    if (!_pixels.Contains(x, y))
        return;
    const int alpha = detail::MultiplyBytes(color.a, coverage);
    if (alpha > 0)
        detail::BlendInto(_pixels.cells()[_pixels.Index(x, y)], color, alpha);
}

inline void Image::BlendSpan(int y, int x0, int x1, const Pixel& color) {
    if (y < 0 || y >= height() || color.a == 0)
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width());
    Pixel* row = &_pixels.cells()[_pixels.Index(0, y)];
    if (color.a == 255) {
        std::fill(row + x0, row + std::max(x0, x1), color);
        return;
    }
    // The colour's share is the same for the whole span: worked out once, in 16-bit fixed point.
    const int keep = 255 - color.a;
    const int r = color.r * color.a + 128, g = color.g * color.a + 128, b = color.b * color.a + 128;
    const int a = color.a * 255 + 128;
    for (int x = x0; x < x1; ++x) {
        Pixel& pixel = row[x];
        pixel.r = static_cast<std::uint8_t>(((pixel.r * keep + r) * 257) >> 16);
        pixel.g = static_cast<std::uint8_t>(((pixel.g * keep + g) * 257) >> 16);
        pixel.b = static_cast<std::uint8_t>(((pixel.b * keep + b) * 257) >> 16);
        pixel.a = static_cast<std::uint8_t>(((pixel.a * keep + a) * 257) >> 16);
    }
}

}  // namespace render
