#pragma once

namespace engine {
class ComponentTypes;
}

namespace binding {

// Registers the library's own view parts under their class names:
//   CommandBinding       "command": the path of a command of the holder's view model
//   ActiveSetter         a bool: its target object is active while the value is true
//   FillWidthSetter      a float 0..1: the width of its target rectangle, of "fullWidth"
//   ImageSpriteSetter    a sprite: the sprite its target image shows
//   CanvasGroupProvider  hands its canvas group ("source") to a bound canvas-group property
//   TextInputFieldProvider  hands its input field ("source") to a bound input-field property
void RegisterBindingComponents(engine::ComponentTypes& types);

}  // namespace binding
