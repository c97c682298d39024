/*
 * Keeps the process-wide list of shown canvases matched to enabling, disabling and destruction,
 * noting the first two for readers of the screens.
 */
#include "platform/engine/ui/Canvas.h"

#include "platform/engine/ui/ShownPartChanges.h"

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
    ShownPartChanges::Note();
}

void Canvas::OnDisable() {
    shown().Remove(_slot);
    ShownPartChanges::Note();
}

}  // namespace engine
