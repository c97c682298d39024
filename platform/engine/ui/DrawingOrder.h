#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class SceneObject;

// Where an object stands in the scenes' order: its scene's root, then its place among its siblings
// at every level, so canvases of equal sorting order are drawn in scene and object order.
struct ObjectOrder {
    static constexpr std::size_t kDepth = 12;
    std::array<std::uint32_t, kDepth + 1> places{};
    // The 0 that clang-tidy 14 sees is the one the defaulted comparison of the array compares with.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    friend auto operator<=>(const ObjectOrder&, const ObjectOrder&) = default;

    static ObjectOrder Of(const SceneObject& object);
};

// The shown canvases in the order they are drawn: ascending sorting order, ties in scene and
// object order. Each refresh keeps the lists' room, so a warm frame allocates nothing.
class DrawingOrder {
public:
    const std::vector<const Canvas*>& canvases() const { return _canvases; }
    void Refresh();

private:
    struct Layer {
        int sortingOrder;
        ObjectOrder order;
        const Canvas* canvas;
    };

    std::vector<Layer> _layers;
    std::vector<const Canvas*> _canvases;
};

}  // namespace engine
