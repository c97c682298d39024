#pragma once

namespace engine {
class ComponentTypes;
}

namespace crowd {

// Registers placeholders for the scene scripts that the demo city names but that later work brings:
// "CameraView" and "CameraOffsetViewComponent", waiting for the camera work. They read and check
// their editor fields and do nothing else, so that the city loads.
void RegisterPendingScripts(engine::ComponentTypes& types);

}  // namespace crowd
