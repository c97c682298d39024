#include "game/gameplay/scripts/BuildingTrigger.h"

#include <stdexcept>
#include <string>

#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/physics/Collider.h"

namespace crowd {

void BuildingTrigger::Start() {
    const std::string& name = sceneObject().name();
    _renderer = sceneObject().GetComponent<engine::Renderer>();
    if (_renderer == nullptr || _renderer->sharedMaterial() == nullptr)
        throw std::logic_error("BuildingTrigger on \"" + name + "\" needs a Renderer with a material");
    if (sceneObject().GetComponent<engine::Collider>() == nullptr)
        throw std::logic_error("BuildingTrigger on \"" + name + "\" needs a Collider for its trigger volume");
    _transparentShader = engine::Shader::Find("Transparent/Diffuse");
    _opaqueShader = engine::Shader::Find("Diffuse");
    // The building's own material is copied now rather than on its first contact, so that play
    // makes no copy; it looks the same until a contact changes its shader.
    _renderer->material();
}

void BuildingTrigger::OnTriggerEnter(engine::Collider& /*other*/) {
    Show(_transparentShader);
}

void BuildingTrigger::OnTriggerExit(engine::Collider& /*other*/) {
    Show(_opaqueShader);
}

void BuildingTrigger::Show(const engine::Shader* shader) {
    // A contact may come before Start, while the building is not set up yet.
    if (_renderer != nullptr)
        _renderer->material()->shader(*shader);
}

}  // namespace crowd
