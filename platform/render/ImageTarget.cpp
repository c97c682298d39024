/*
 * Draws the scene and the interface into an image in memory, blending each shape over what is
 * already there. Rectangles and the insides of discs go to Image::BlendSpan a row at a time, while
 * disc edges, lines and glyphs go to Image::Blend pixel by pixel. Both clip, so shapes may reach
 * past the picture. Later calls cover earlier ones, so the order of calls is the depth.
 */
#include "platform/render/ImageTarget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>

#include "platform/render/Utf8.h"

namespace render {
namespace {

constexpr float kSeeThroughAlpha = 0.3f;
constexpr float kRimShade = 0.55f;
constexpr float kEdgeShade = 0.75f;
const Pixel kNameColor{255, 255, 255, 255};
const Pixel kPlayerNameColor{255, 221, 64, 255};
const Pixel kNameShadow{0, 0, 0, 160};

// Alpha is kept, so an outline or rim is as opaque as the colour it comes from.
engine::Color Shaded(const engine::Color& color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

int RoundToPixel(float value) {
    return static_cast<int>(std::lround(value));
}

// Cuts the segment to its part inside a width by height rectangle at the origin (Liang-Barsky);
// false when no part of it is inside.
bool ClipSegment(engine::Vector2& from, engine::Vector2& to, float width, float height) {
    const engine::Vector2 delta = to - from;
    // One entry each for the left, right, top and bottom edge: how far the segment moves towards
    // the edge, and how far its start is from it. A negative room means the start lies beyond that
    // edge.
    const std::array towards{-delta.x, delta.x, -delta.y, delta.y};
    const std::array room{from.x, width - from.x, from.y, height - from.y};
    float enter = 0.0f;
    float leave = 1.0f;
    for (std::size_t edge = 0; edge < std::size(towards); ++edge) {
        // Parallel to this edge: the segment is either wholly beyond it or not limited by it.
        if (towards[edge] == 0.0f) {
            if (room[edge] < 0.0f)
                return false;
            continue;
        }
        // The fraction of the segment at which it crosses the edge. From (-10, 5) to (10, 5) in a
        // width of 20, the left edge gives -10 / -20 = 0.5, so the part kept starts at (0, 5).
        const float at = room[edge] / towards[edge];
        if (towards[edge] < 0.0f)
            enter = std::max(enter, at);
        else
            leave = std::min(leave, at);
    }
    if (enter > leave)
        return false;
    // `to` is set first because both lines need the old `from`.
    to = from + delta * leave;
    from = from + delta * enter;
    return true;
}

}  // namespace

void ImageTarget::Clear(const engine::Color& color) {
    _image.Clear(ToPixel(color));
}

void ImageTarget::FillRect(const ScreenRect& area, const Pixel& color) {
    // Rounds the edges, not the size, so rectangles that share an edge meet without a gap or an
    // overlap: x = 10.4 and width 5.2 fill pixels 10 to 15. Columns are clipped in BlendSpan.
    const int x0 = RoundToPixel(area.x);
    const int x1 = RoundToPixel(area.x + area.width);
    const int y0 = std::max(RoundToPixel(area.y), 0);
    const int y1 = std::min(RoundToPixel(area.y + area.height), _image.height());
    for (int y = y0; y < y1; ++y)
        _image.BlendSpan(y, x0, x1, color);
}

void ImageTarget::StrokeRect(const ScreenRect& area, const Pixel& color) {
    FillRect({area.x, area.y, area.width, 1.0f}, color);
    FillRect({area.x, area.y + area.height - 1.0f, area.width, 1.0f}, color);
    // The sides leave out the top and bottom rows, or a translucent colour would be blended twice
    // at the corners.
    FillRect({area.x, area.y + 1.0f, 1.0f, area.height - 2.0f}, color);
    FillRect({area.x + area.width - 1.0f, area.y + 1.0f, 1.0f, area.height - 2.0f}, color);
}

void ImageTarget::FillArea(const ScreenRect& area, const engine::Color& color, AreaKind kind) {
    if (kind == AreaKind::Ground) {
        FillRect(area, ToPixel(color));
        return;
    }
    engine::Color fill = color;
    // Only the fill is thinned; the outline below uses the unthinned colour and keeps the
    // building's shape readable.
    if (kind == AreaKind::SeeThroughBuilding)
        fill.a *= kSeeThroughAlpha;
    FillRect(area, ToPixel(fill));
    StrokeRect(area, ToPixel(Shaded(color, kEdgeShade)));
}

// Each row is one span of pixels wholly inside the circle, filled at once, and the few pixels of
// the edge on either side, each covered by how much of it lies inside, which smooths the edge.
void ImageTarget::FillDisc(engine::Vector2 centre, float radius, const Pixel& color) {
    if (radius <= 0.0f)
        return;
    // The edge is a band one pixel wide: coverage falls from full at radius - 0.5 to none at
    // radius + 0.5.
    const float inner = std::max(radius - 0.5f, 0.0f);
    const float outer = radius + 0.5f;
    const int y0 = std::max(static_cast<int>(std::floor(centre.y - outer)), 0);
    const int y1 = std::min(static_cast<int>(std::ceil(centre.y + outer)), _image.height() - 1);
    for (int y = y0; y <= y1; ++y) {
        const float dy = static_cast<float>(y) + 0.5f - centre.y;
        const float outerSquared = outer * outer - dy * dy;
        if (outerSquared <= 0.0f)
            continue;
        const float innerSquared = inner * inner - dy * dy;
        const float innerHalf = innerSquared > 0.0f ? std::sqrt(innerSquared) : 0.0f;
        const float outerHalf = std::sqrt(outerSquared);
        // Pixels whose centres lie within the inner span are wholly covered.
        int spanStart = static_cast<int>(std::ceil(centre.x - innerHalf - 0.5f));
        // Exclusive end: with the centre at 10 and a half width of 3 the span is pixels 7 to 12.
        int spanEnd = static_cast<int>(std::floor(centre.x + innerHalf - 0.5f)) + 1;
        // No inner span in this row: an empty one at the centre makes the two edge loops meet
        // there, with no pixel blended twice.
        if (innerSquared <= 0.0f)
            spanStart = spanEnd = static_cast<int>(std::floor(centre.x));
        _image.BlendSpan(y, spanStart, spanEnd, color);
        auto edge = [&](int x) {
            const float dx = static_cast<float>(x) + 0.5f - centre.x;
            // Judged by the distance of the pixel's centre: exactly on the radius it is half
            // covered, which gives 127 of 255.
            const float coverage = outer - std::sqrt(dx * dx + dy * dy);
            if (coverage > 0.0f)
                _image.Blend(x, y, color, static_cast<int>(std::min(coverage, 1.0f) * 255.0f));
        };
        for (int x = static_cast<int>(std::floor(centre.x - outerHalf)); x < spanStart; ++x)
            edge(x);
        for (int x = std::max(spanEnd, spanStart); x <= static_cast<int>(std::ceil(centre.x + outerHalf));
             ++x)
            edge(x);
    }
}

void ImageTarget::DrawFigure(engine::Vector2 centre, float radius, const engine::Color& color) {
    FillDisc(centre, radius, ToPixel(Shaded(color, kRimShade)));
    // The smaller disc leaves a darker rim, 18% of the radius but at least one pixel: 1.8 for
    // radius 10, 1 for radius 4. At radius 1 or less nothing is left to fill and only the rim
    // colour shows.
    FillDisc(centre, radius - std::max(1.0f, radius * 0.18f), ToPixel(color));
}

void ImageTarget::DrawName(engine::Vector2 figureCentre, float figureRadius, std::string_view name,
                           bool isPlayer) {
    Font& font = _fonts.At(kNameSize);
    const int x = RoundToPixel(figureCentre.x) - font.MeasureWidth(name) / 2;
    // Leaves one pixel between the line and the figure: centre 100, radius 10 and line height 18
    // give y = 71.
    const int y = RoundToPixel(figureCentre.y - figureRadius) - font.lineHeight() - 1;
    // The shadow goes first, one pixel down and right, so that the name covers it.
    WriteText(font, x + 1, y + 1, name, kNameShadow);
    WriteText(font, x, y, name, isPlayer ? kPlayerNameColor : kNameColor);
}

void ImageTarget::DrawLine(engine::Vector2 from, engine::Vector2 to, const engine::Color& color) {
    // Converting NaN to an int is undefined, so such points are refused before any arithmetic.
    // Clipping then bounds the number of steps by the picture's size, however far away the ends
    // are.
    const bool finite =
        std::isfinite(from.x) && std::isfinite(from.y) && std::isfinite(to.x) && std::isfinite(to.y);
    if (!finite || !ClipSegment(from, to, static_cast<float>(width()), static_cast<float>(height())))
        return;
    const Pixel pixel = ToPixel(color);
    const engine::Vector2 delta = to - from;
    // One pixel for each step along the longer axis.
    const int steps = static_cast<int>(std::ceil(std::max(std::abs(delta.x), std::abs(delta.y))));
    // Both ends are drawn: a delta of (10, 4) takes 10 steps and 11 points. Zero steps is handled
    // apart to avoid 0 / 0.
    for (int step = 0; step <= steps; ++step) {
        const engine::Vector2 at =
            steps == 0 ? from : from + delta * (static_cast<float>(step) / static_cast<float>(steps));
        _image.Blend(static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y)), pixel);
    }
}

void ImageTarget::FillPanel(const ScreenRect& area, const engine::Color& color) {
    FillRect(area, ToPixel(color));
}

// Measuring, line height and drawing all pass through this rounding, so the layout's widths match
// what is drawn; 11.6 and 12.4 both use size 12.
Font& ImageTarget::FontOfSize(float size) {
    return _fonts.At(RoundToPixel(size));
}

float ImageTarget::MeasureText(std::string_view text, float size) {
    return static_cast<float>(FontOfSize(size).MeasureWidth(text));
}

float ImageTarget::LineHeight(float size) {
    return static_cast<float>(FontOfSize(size).lineHeight());
}

void ImageTarget::DrawText(const ScreenRect&, engine::Vector2 topLeft, std::string_view text,
                           const engine::Color& color, float size) {
    WriteText(FontOfSize(size), RoundToPixel(topLeft.x), RoundToPixel(topLeft.y), text, ToPixel(color));
}

// (x, y) is the top-left corner of the first glyph. The pen moves by the same advances that
// MeasureWidth adds up, and an empty glyph draws nothing.
void ImageTarget::WriteText(Font& font, int x, int y, std::string_view text, const Pixel& color) {
    for (std::size_t position = 0; position < text.size();) {
        const Glyph& glyph = font.GlyphOf(NextCodePoint(text, position));
        for (int row = 0; row < glyph.height; ++row) {
            const std::uint8_t* coverage =
                &glyph.coverage[static_cast<std::size_t>(row) * static_cast<std::size_t>(glyph.width)];
            for (int column = 0; column < glyph.width; ++column) {
                if (coverage[column] != 0)
                    _image.Blend(x + column, y + row, color, coverage[column]);
            }
        }
        x += glyph.advance;
        // Text runs to the right on one line, so the rest would fall outside the picture.
        if (x >= _image.width())
            return;
    }
}

}  // namespace render
