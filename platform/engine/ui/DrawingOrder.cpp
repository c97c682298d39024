#include "platform/engine/ui/DrawingOrder.h"

#include <algorithm>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"

namespace engine {

ObjectOrder ObjectOrder::Of(const SceneObject& object) {
    std::array<const SceneObject*, kDepth + 1> chain{};
    std::size_t depth = 0;
    for (const SceneObject* at = &object; at != nullptr && depth < chain.size(); at = at->parent())
        chain[depth++] = at;
    ObjectOrder order;
    const Scene* scene = object.scene();
    const SceneObject* root = chain[depth - 1];
    std::size_t slot = 0;
    if (scene != nullptr) {
        for (std::size_t i = 0; i < scene->rootCount(); ++i) {
            if (&scene->root(i) == root)
                order.places[slot] = static_cast<std::uint32_t>(i);
        }
    }
    for (std::size_t level = depth - 1; level > 0 && ++slot < order.places.size(); --level) {
        const SceneObject& parent = *chain[level];
        for (std::size_t i = 0; i < parent.childCount(); ++i) {
            if (&parent.child(i) == chain[level - 1])
                order.places[slot] = static_cast<std::uint32_t>(i);
        }
    }
    return order;
}

void DrawingOrder::Refresh() {
    _layers.clear();
    Canvas::shown().ForEach([this](const Canvas& canvas) {
        _layers.push_back({canvas.sortingOrder(), ObjectOrder::Of(canvas.sceneObject()), &canvas});
    });
    std::sort(_layers.begin(), _layers.end(), [](const Layer& a, const Layer& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.order < b.order;
    });
    _canvases.clear();
    for (const Layer& layer : _layers)
        _canvases.push_back(layer.canvas);
}

}  // namespace engine
