/*
 * Turns the position of each shown canvas into a key that compares field by field, then sorts by
 * it. A refresh builds the keys afresh from the scenes, so a change of sorting order, parent or
 * sibling order counts from the next refresh. The sorted layers are then reduced to plain canvas
 * pointers for the readers.
 */
#include "platform/engine/ui/DrawingOrder.h"

#include <algorithm>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"

namespace engine {

namespace {

template <class T>
std::uint32_t PlaceIn(const T& item, std::size_t count, auto&& at) {
    for (std::size_t i = 0; i < count; ++i) {
        if (&at(i) == &item)
            return static_cast<std::uint32_t>(i);
    }
    return 0;
}

}  // namespace

CanvasOrder CanvasOrder::Of(const Canvas& canvas) {
    const SceneObject& object = canvas.sceneObject();
    // The object's ancestors from the root down, cut below kDepth: deeper objects are placed as
    // their ancestor at that depth.
    std::size_t levels = 0;
    // Counts the object and its ancestors, root included: with 14 levels the loop below steps up
    // once, leaving 13, the size of `chain`.
    for (const SceneObject* at = &object; at != nullptr; at = at->parent())
        ++levels;
    const SceneObject* top = &object;
    for (; levels > kDepth + 1; --levels)
        top = top->parent();
    std::array<const SceneObject*, kDepth + 1> chain{};
    std::size_t depth = 0;
    for (const SceneObject* at = top; at != nullptr; at = at->parent())
        chain[depth++] = at;
    CanvasOrder order;
    order.sortingOrder = canvas.sortingOrder();
    order.component = PlaceIn(static_cast<const Component&>(canvas), object.componentCount(),
                              [&object](std::size_t i) -> const Component& { return object.component(i); });
    if (const Scene* scene = object.scene()) {
        order.scene = scene->sequence();
        order.places[0] = PlaceIn(*chain[depth - 1], scene->rootCount(),
                                  [scene](std::size_t i) -> const SceneObject& { return scene->root(i); });
    }
    // The chain runs from the object up to its root, so it is read backwards: the third child of
    // the second root gets places 1, 3, 0 and so on, while that root has 1, 0, 0.
    for (std::size_t level = depth - 1, slot = 1; level > 0; --level, ++slot) {
        const SceneObject& parent = *chain[level];
        order.places[slot] =
            1 + PlaceIn(*chain[level - 1], parent.childCount(),
                        [&parent](std::size_t i) -> const SceneObject& { return parent.child(i); });
    }
    return order;
}

void DrawingOrder::Refresh() {
    _layers.clear();
    Canvas::shown().ForEach([this](const Canvas& canvas) {
        _layers.push_back({CanvasOrder::Of(canvas), &canvas});
    });
    std::sort(_layers.begin(), _layers.end(),
              [](const Layer& a, const Layer& b) { return a.order < b.order; });
    _canvases.clear();
    for (const Layer& layer : _layers)
        _canvases.push_back(layer.canvas);
}

}  // namespace engine
