#include "platform/engine/ui/Canvas.h"

namespace engine {

Canvas::~Canvas() {
    shown().Remove(_slot);
}

ActiveList<Canvas>& Canvas::shown() {
    static ActiveList<Canvas> canvases;
    return canvases;
}

void Canvas::OnEnable() {
    shown().Add(*this, _slot);
}

void Canvas::OnDisable() {
    shown().Remove(_slot);
}

}  // namespace engine
