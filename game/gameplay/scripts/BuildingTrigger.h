#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Renderer;
class Shader;
}  // namespace engine

namespace crowd {

// A building that turns see-through while something stands in its trigger volume: any collider
// entering makes its own material transparent, any collider leaving makes it opaque again. It
// keeps no count, so with two inside, the first to leave makes it opaque.
class BuildingTrigger final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    // Raises std::logic_error when the object has no renderer with a material or no collider.
    void Start() override;

private:
    void Show(const engine::Shader* shader);

    engine::Renderer* _renderer = nullptr;
    const engine::Shader* _transparentShader = nullptr;
    const engine::Shader* _opaqueShader = nullptr;
};

}  // namespace crowd
