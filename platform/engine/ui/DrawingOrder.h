#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <vector>

namespace engine {

class Canvas;

// Where a canvas stands in the order the canvases are drawn (and read, and reached by the keys):
// ascending sorting order, then its scene in the order scenes were made, then its object in the
// order a depth-first walk of the scene meets it (an object before its children, siblings in
// their order), then its place among its object's components. Objects deeper than kDepth below
// their root tie with their ancestor at that depth.
struct CanvasOrder {
    static constexpr std::size_t kDepth = 12;
    int sortingOrder = 0;
    std::uint64_t scene = 0;
    // The root's place among the scene's roots, then each child's place among its siblings plus
    // one, so that an object (whose later places stay 0) comes before its children.
    std::array<std::uint32_t, kDepth + 1> places{};
    std::uint32_t component = 0;
    // The 0 that clang-tidy 14 sees is the one the defaulted comparison of the array compares with.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    friend auto operator<=>(const CanvasOrder&, const CanvasOrder&) = default;

    static CanvasOrder Of(const Canvas& canvas);
};

// The shown canvases in the order they are drawn (see CanvasOrder). Each refresh keeps the
// lists' room, so a warm frame allocates nothing.
class DrawingOrder {
public:
    const std::vector<const Canvas*>& canvases() const { return _canvases; }
    void Refresh();

private:
    struct Layer {
        CanvasOrder order;
        const Canvas* canvas;
    };

    std::vector<Layer> _layers;
    std::vector<const Canvas*> _canvases;
};

}  // namespace engine
