#pragma once

namespace engine {
class ComponentTypes;
}

namespace crowd {

// Registers the crowd's scene scripts: "CharTriggerViewComponent" (field "_collider", the
// character's trigger collider, required).
void RegisterCrowdScripts(engine::ComponentTypes& types);

}  // namespace crowd
