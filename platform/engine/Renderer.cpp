#include "platform/engine/Renderer.h"

namespace engine {

Material* Renderer::material() {
    if (_current == nullptr || _current == _instance.get())
        return _current;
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
