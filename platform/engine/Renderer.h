#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/physics/ActiveList.h"

namespace engine {

// Draws its object with one material. The material may be a shared asset; `material()` hands out
// the renderer's own instance, a copy of the current material made on first use, so that changing
// it changes this renderer alone. The instance lives as long as the renderer.
class Renderer : public Component {
public:
    Renderer() = default;
    ~Renderer() override;

    // Every active and enabled renderer of the process, in the order they became so: what a frame
    // draws.
    static ActiveList<Renderer>& active();

    // The material drawn with (shared or the own instance); nullptr when none.
    Material* sharedMaterial() const { return _current; }
    void sharedMaterial(Material* value) { _current = value; }

    // The renderer's own instance of its current material (nullptr when it has none). When the
    // renderer draws with another material, the instance is refreshed as a copy of that one.
    Material* material();
    // Draws with `value` from now on (the next `material()` read copies it into the instance).
    void material(Material* value) { _current = value; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Material* _current = nullptr;
    std::unique_ptr<Material> _instance;
    ActiveListSlot _slot;
};

}  // namespace engine
