#pragma once

namespace engine {
class ComponentTypes;
}

namespace crowd {

// Registers the scene scripts of character views, the skin list and the authoring view components
// under their class names, with readers of their editor fields. Part references are required
// (a null one is refused when the scene loads); skin types are named ("Barsa").
void RegisterViewScripts(engine::ComponentTypes& types);

}  // namespace crowd
