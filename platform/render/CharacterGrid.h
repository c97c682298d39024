#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/render/CellGrid.h"
#include "platform/render/DrawTarget.h"
#include "platform/render/Image.h"

namespace render {

// Draws into a grid of coloured characters for a terminal: the ground and buildings as background
// colours ('#' for a building, ':' for a see-through one), figures as 'o' ('O' for a big one), a
// leader's name on the row above it with '@' on the player's own leader. The interface's panels are
// background colours and its text is written in one size, a character a cell, so the canvases are
// spread over the whole grid. A text over the city stands on a plain backdrop across its box
// and a cell beyond itself at each end, and one that would cover a text drawn before it moves down to the
// first row where it covers none: a coarse grid cannot shrink texts the layout puts close together.
class CharacterGrid final : public DrawTarget {
public:
    // A terminal cell is about twice as tall as it is wide.
    static constexpr float kCellAspect = 2.0f;
    static constexpr Pixel kTextBackdrop{16, 16, 20, 255};

    // What a cell shows of the layers drawn into it.
    enum class Layer : std::uint8_t { Scene, Panel, Text };

    struct Cell {
        char32_t glyph = U' ';
        Pixel foreground{255, 255, 255, 255};
        Pixel background{0, 0, 0, 255};
        Layer layer = Layer::Scene;
    };

    CharacterGrid(int columns, int rows);

    const Cell& At(int column, int row) const;
    // The characters of one row, without colours.
    std::string RowText(int row) const;

    int width() const override { return _cells.width(); }
    int height() const override { return _cells.height(); }
    float unitAspect() const override { return kCellAspect; }
    bool stretchesCanvases() const override { return true; }
    void Clear(const engine::Color& color) override;
    void FillArea(const ScreenRect& area, const engine::Color& color, AreaKind kind) override;
    void DrawFigure(engine::Vector2 centre, float radius, const engine::Color& color) override;
    void DrawName(engine::Vector2 figureCentre, float figureRadius, std::string_view name,
                  bool isPlayer) override;
    void FillPanel(const ScreenRect& area, const engine::Color& color) override;
    float MeasureText(std::string_view text, float size) override;
    float LineHeight(float) override { return 1.0f; }
    void DrawText(const ScreenRect& box, engine::Vector2 topLeft, std::string_view text,
                  const engine::Color& color, float size) override;

    // Text from (column, row) onwards, cut at the edges, over the background that is there;
    // control characters are left out.
    void Write(int column, int row, std::string_view text, const Pixel& color);
    // Appends the grid to `out` as terminal output: from the top-left corner, 24-bit colours.
    void Compose(std::string& out) const;

private:
    Cell* CellAt(int column, int row);
    // Whether any of the `length` cells from (column, row) shows a layer.
    bool Shows(int column, int row, int length, Layer layer) const;
    // Calls `visit(Cell&)` for every cell whose centre lies in `area`.
    template <class Visit>
    void ForEachCellIn(const ScreenRect& area, Visit&& visit);

    CellGrid<Cell> _cells;
};

}  // namespace render
