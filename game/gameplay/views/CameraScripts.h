#pragma once

namespace engine {
class ComponentTypes;
}

namespace crowd {

// Registers the camera's scene scripts:
//   "CameraView"                 field "_viewComponents", the camera's view components in binding
//                                order; it must hold a "TransformViewComponent" and a
//                                "CameraOffsetViewComponent", without which the camera cannot follow;
//   "CameraOffsetViewComponent"  fields "_distance" and "_height" (floats);
//   "PlayerCamera"               no fields.
void RegisterCameraScripts(engine::ComponentTypes& types);

}  // namespace crowd
