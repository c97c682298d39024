#pragma once

namespace engine {
class ComponentTypes;
}

namespace binding {

// Registers the library's own view part under its class name:
//   CommandBinding  "command": the path of a command of the holder's view model
void RegisterBindingComponents(engine::ComponentTypes& types);

}  // namespace binding
