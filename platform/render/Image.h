#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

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

    int width() const { return _width; }
    int height() const { return _height; }
    const Pixel& At(int x, int y) const { return _pixels[Index(x, y)]; }
    const Pixel* data() const { return _pixels.data(); }
    Pixel* data() { return _pixels.data(); }

    void Clear(const Pixel& color);
    // Blends `color` over pixel (x, y) with `coverage` (0..255) times the colour's alpha;
    // a pixel outside the picture is left alone.
    void Blend(int x, int y, const Pixel& color, int coverage = 255);
    // Blends over a row from x0 to x1 (exclusive), clipped to the picture.
    void BlendSpan(int y, int x0, int x1, const Pixel& color);

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    }

    int _width;
    int _height;
    std::vector<Pixel> _pixels;
};

}  // namespace render
