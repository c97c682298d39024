/*
 * Lists enabled renderers in one process-wide list and copies a material only when a caller asks
 * for the renderer's own.
 */
#include "platform/engine/Renderer.h"

namespace engine {

Renderer::~Renderer() {
    active().Remove(_slot);
}

ActiveList<Renderer>& Renderer::active() {
    static ActiveList<Renderer> renderers;
    return renderers;
}

void Renderer::OnEnable() {
    active().Add(*this, _slot);
}

void Renderer::OnDisable() {
    active().Remove(_slot);
}

Material* Renderer::material() {
    if (_current == nullptr || _current == _instance.get())
        return _current;
    // Assigning into the existing instance keeps its address, so pointers returned by earlier
    // calls remain valid.
    if (_instance) {
        *_instance = *_current;
    } else {
        _instance = std::make_unique<Material>(*_current);
    }
    _instance->_name = _current->name() + " (Instance)";
    _current = _instance.get();
    return _current;
}

}  // namespace engine
