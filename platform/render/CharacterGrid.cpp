/*
 * Turns draw calls into cells of glyph, colours and layer, and turns the finished grid into
 * terminal escape sequences. The scene calls set glyphs and colours, FillPanel marks the cells it
 * hides as Panel, and DrawText reads those marks to decide whether a text keeps its row or moves
 * down. The order of calls is therefore the depth: Clear first, then the scene, then each panel
 * before its own texts. Compose only reads the grid, so it comes last.
 */
#include "platform/render/CharacterGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Utf8.h"

namespace render {
namespace {

const Pixel kNameColor{255, 255, 255, 255};
const Pixel kPlayerNameColor{255, 221, 64, 255};
constexpr float kSeeThroughAlpha = 0.3f;
// A figure this wide (in cells) or wider is drawn as a big one.
constexpr float kBigFigureRadius = 1.5f;

// `alpha` is the share of `over` and must lie in 0..1 for the result to fit a byte: 200 over 100
// at 0.3 gives 60 + 70 = 130. The alphas of both pixels are ignored and the result is opaque.
Pixel Mix(const Pixel& over, const Pixel& under, float alpha) {
    auto channel = [alpha](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(
            std::lround(static_cast<float>(a) * alpha + static_cast<float>(b) * (1.0f - alpha)));
    };
    return {channel(over.r, under.r), channel(over.g, under.g), channel(over.b, under.b), 255};
}

// Leaves out the C0 controls, DEL and the C1 controls (0x80..0x9F). MeasureText and Write both ask
// here, so a measured length equals the columns written.
bool IsShown(char32_t glyph) {
    return glyph >= 0x20 && !(glyph >= 0x7F && glyph < 0xA0);
}

Pixel Darker(const Pixel& color) {
    return Mix({0, 0, 0, 255}, color, 0.35f);
}

// For 0..255, without leading zeros. The tens digit depends on the whole value, so 205 keeps its
// middle 0 and 7 is a single digit.
void AppendNumber(std::string& out, int value) {
    if (value >= 100)
        out.push_back(static_cast<char>('0' + value / 100));
    if (value >= 10)
        out.push_back(static_cast<char>('0' + value / 10 % 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

// `lead` opens the sequence and 'm' closes it: the player's name colour as a foreground becomes
// ESC[38;2;255;221;64m.
void AppendColor(std::string& out, const char* lead, const Pixel& color) {
    out += lead;
    AppendNumber(out, color.r);
    out.push_back(';');
    AppendNumber(out, color.g);
    out.push_back(';');
    AppendNumber(out, color.b);
    out.push_back('m');
}

// The lead byte tells the length and each later byte carries six bits: U+00E9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

CharacterGrid::CharacterGrid(int columns, int rows)
    : _cells(columns, rows, "a character grid needs at least one column and one row") {}

const CharacterGrid::Cell& CharacterGrid::At(int column, int row) const {
    return _cells.cells().at(_cells.Index(column, row));
}

// Null outside the grid, which is how the drawing methods clip at the edges.
CharacterGrid::Cell* CharacterGrid::CellAt(int column, int row) {
    return _cells.Contains(column, row) ? &_cells.cells()[_cells.Index(column, row)] : nullptr;
}

std::string CharacterGrid::RowText(int row) const {
    std::string text;
    for (int column = 0; column < width(); ++column)
        AppendUtf8(text, At(column, row).glyph);
    return text;
}

// The layer is left to its default, Scene, so texts of the last frame no longer push new ones
// down.
void CharacterGrid::Clear(const engine::Color& color) {
    const Pixel background = ToPixel(color);
    for (Cell& cell : _cells.cells())
        cell = {U' ', kNameColor, background};
}

template <class Visit>
void CharacterGrid::ForEachCellIn(const ScreenRect& area, Visit&& visit) {
    // Cell c has its centre at c + 0.5, so x = 1.5 with width 2 visits columns 1 and 2. Areas that
    // share an edge neither overlap nor leave a gap, and an area too thin to hold a centre visits
    // nothing.
    const int column0 = std::max(static_cast<int>(std::ceil(area.x - 0.5f)), 0);
    const int column1 = std::min(static_cast<int>(std::ceil(area.x + area.width - 0.5f)), width());
    const int row0 = std::max(static_cast<int>(std::ceil(area.y - 0.5f)), 0);
    const int row1 = std::min(static_cast<int>(std::ceil(area.y + area.height - 0.5f)), height());
    for (int row = row0; row < row1; ++row) {
        for (int column = column0; column < column1; ++column)
            visit(*CellAt(column, row));
    }
}

void CharacterGrid::FillArea(const ScreenRect& area, const engine::Color& color, AreaKind kind) {
    const Pixel fill = ToPixel(color);
    ForEachCellIn(area, [&](Cell& cell) {
        if (kind == AreaKind::Ground) {
            cell = {U' ', kNameColor, fill};
        } else if (kind == AreaKind::Building) {
            cell = {U'#', Darker(fill), fill};
        } else {
            // Only a blank cell gets the ':'; a '#' or a figure already there stays visible
            // through the tint.
            cell.background = Mix(fill, cell.background, kSeeThroughAlpha);
            if (cell.glyph == U' ')
                cell = {U':', Darker(fill), cell.background};
        }
    });
}

void CharacterGrid::FillPanel(const ScreenRect& area, const engine::Color& color) {
    const Pixel fill = ToPixel(color);
    ForEachCellIn(area, [&](Cell& cell) {
        cell.background = Mix(fill, cell.background, color.a);
        // Below half opacity the panel is only a tint: glyphs and layers stay, and texts over it
        // are still placed as over the city.
        if (color.a >= 0.5f) {
            cell.glyph = U' ';  // an opaque panel hides the map and the texts under it
            cell.layer = Layer::Panel;
        }
    });
}

// Columns are clipped here but the row is not, so the caller checks it first, as DrawText does. A
// length of 0 gives false.
bool CharacterGrid::Shows(int column, int row, int length, Layer layer) const {
    for (int at = std::max(column, 0); at < std::min(column + length, width()); ++at)
        if (At(at, row).layer == layer)
            return true;
    return false;
}

float CharacterGrid::MeasureText(std::string_view text, float) {
    int length = 0;
    for (std::size_t position = 0; position < text.size();)
        length += IsShown(NextCodePoint(text, position)) ? 1 : 0;
    return static_cast<float>(length);
}

void CharacterGrid::DrawText(const ScreenRect& box, engine::Vector2 topLeft, std::string_view text,
                             const engine::Color& color, float) {
    const int column = static_cast<int>(std::lround(topLeft.x));
    int row = static_cast<int>(std::lround(topLeft.y));
    if (row < 0 || row >= height())
        return;
    const int length = static_cast<int>(MeasureText(text, 1.0f));
    // A panel's texts keep the places its layout gives them; over the city they make room.
    if (!Shows(column, row, length, Layer::Panel)) {
        // If every row down to the bottom is taken, `row` keeps its first value and the text
        // covers what is there.
        for (int below = row; below < height(); ++below) {
            if (!Shows(column, below, length, Layer::Text)) {
                row = below;
                break;
            }
        }
        // Every cell the box touches, so that the boxes of a row of texts make one band.
        const int first = std::min(static_cast<int>(std::floor(box.x)), column - 1);
        // `last` is exclusive: a text of 4 at column 10 in a narrow box gets cells 9 to 14.
        const int last = std::max(static_cast<int>(std::ceil(box.x + box.width)), column + length + 1);
        for (int at = first; at < last; ++at) {
            Cell* cell = CellAt(at, row);
            // Panels and earlier texts keep their cells. The backdrop stays Scene, so it does not
            // push later texts away.
            if (cell != nullptr && cell->layer == Layer::Scene)
                *cell = {U' ', cell->foreground, kTextBackdrop, Layer::Scene};
        }
    }
    // Must follow the backdrop, which blanks the glyphs; Write changes no background and no layer,
    // so the cells are marked Text afterwards.
    Write(column, row, text, ToPixel(color));
    for (int at = column; at < column + length; ++at)
        if (Cell* cell = CellAt(at, row))
            cell->layer = Layer::Text;
}

void CharacterGrid::DrawFigure(engine::Vector2 centre, float radius, const engine::Color& color) {
    Cell* cell = CellAt(static_cast<int>(std::floor(centre.x)), static_cast<int>(std::floor(centre.y)));
    if (cell == nullptr)
        return;
    cell->glyph = radius >= kBigFigureRadius ? U'O' : U'o';
    cell->foreground = ToPixel(color);
}

void CharacterGrid::DrawName(engine::Vector2 figureCentre, float, std::string_view name, bool isPlayer) {
    const int column = static_cast<int>(std::floor(figureCentre.x));
    const int row = static_cast<int>(std::floor(figureCentre.y));
    // The '@' replaces the figure's own glyph, so the name has to be drawn after the figure.
    if (isPlayer) {
        if (Cell* cell = CellAt(column, row)) {
            cell->glyph = U'@';
            cell->foreground = kPlayerNameColor;
        }
    }
    const int length = static_cast<int>(MeasureText(name, 1.0f));
    // Five characters over column 10 fill 8 to 12. For a figure in row 0 the name falls outside
    // and is clipped.
    Write(column - length / 2, row - 1, name, isPlayer ? kPlayerNameColor : kNameColor);
}

// Control characters are left out: text from outside never moves the terminal's cursor.
void CharacterGrid::Write(int column, int row, std::string_view text, const Pixel& color) {
    for (std::size_t position = 0; position < text.size();) {
        const char32_t glyph = NextCodePoint(text, position);
        if (!IsShown(glyph))
            continue;
        if (Cell* cell = CellAt(column, row)) {
            cell->glyph = glyph;
            cell->foreground = color;
        }
        // Moves on for clipped cells too: a text starting at column -2 shows from its third
        // character.
        ++column;
    }
}

void CharacterGrid::Compose(std::string& out) const {
    out += "\x1b[H";
    for (int row = 0; row < height(); ++row) {
        // Each row ends with a colour reset, so its first cell must set both colours again; after
        // that only changes are written.
        const Cell* previous = nullptr;
        for (int column = 0; column < width(); ++column) {
            const Cell& cell = At(column, row);
            if (previous == nullptr || !(cell.foreground == previous->foreground))
                AppendColor(out, "\x1b[38;2;", cell.foreground);
            if (previous == nullptr || !(cell.background == previous->background))
                AppendColor(out, "\x1b[48;2;", cell.background);
            AppendUtf8(out, cell.glyph);
            previous = &cell;
        }
        out += "\x1b[0m";
        // A line break after the last row would scroll a terminal of exactly this height.
        if (row + 1 < height())
            out += "\r\n";
    }
}

}  // namespace render
