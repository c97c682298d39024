#pragma once

namespace engine {

class ComponentTypes;

// Registers the engine's own component types under their class names, with these fields:
//   Renderer       "material": material name (null: none)
//   Animator       "parameters": {"Speed": 1.0, ...} (the declared float parameters)
//   Camera         "fieldOfView": vertical, in degrees, default 60
//   RectTransform  "width", "height"
//   Image          "sprite": sprite name
void RegisterBuiltInComponents(ComponentTypes& types);

}  // namespace engine
