#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace render {

// A rectangle of cells kept row by row, the top row first: the storage of a picture's pixels and of
// a terminal's characters.
template <class TCell>
class CellGrid {
public:
    // Raises std::invalid_argument with `sizeError` unless both sides are at least one cell.
    CellGrid(int width, int height, const char* sizeError) : _width(width), _height(height) {
        if (width <= 0 || height <= 0)
            throw std::invalid_argument(sizeError);
        _cells.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    }

    int width() const { return _width; }
    int height() const { return _height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    // The place of cell (x, y) in `cells()`.
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    }
    std::vector<TCell>& cells() { return _cells; }
    const std::vector<TCell>& cells() const { return _cells; }

private:
    int _width;
    int _height;
    std::vector<TCell> _cells;
};

}  // namespace render
