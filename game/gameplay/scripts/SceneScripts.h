#pragma once

namespace di {
class Container;
}
namespace engine {
class ComponentTypes;
class Scene;
}  // namespace engine

namespace crowd {

// Registers the scene scripts that stand outside the simulation under their class names, with
// these editor fields (all optional unless said otherwise):
//   "StaticMapMarker"      "_spriteName" (required), "_permanentlyVisible" (false)
//   "RotateWithSpeedView"  "_rotateSpeed" [x, y, z] in degrees per second
//   "BuildingTrigger"      none; its object needs a Renderer with a material and a Collider
//   "ObjectEnabler"        "_object" (required object reference), "_delay" seconds (0)
//   "CustomPolygon"        "points": [{"position", "inTangent", "outTangent"}] (the default
//                          triangle), "_gizmosHeight", "_showTriangles", "_wireTightness",
//                          "_gizmoColor", "_gizmoType" ("None", "Wire" or "Solid")
//   "AnimalPathFollower"   the fields of a NavigationAgent
//   "DirTest"              "_arrow" (required RectTransform reference)
//   "ResetGameTester", "SetMatProp", "TriggerTest", "AnimalSpawner"  none
//   "SmoothFollow"         "_target" (required object reference), "_distance" (10), "_height" (5),
//                          "_heightDamping" (2), "_rotationDamping" (3), "_positionDamping" (3)
//   "Testcontroller"       "_layerMask" (a list of layer numbers 0..31; every layer), "_distance" (100)
void RegisterSceneScripts(engine::ComponentTypes& types);

// Fills what the scene's scripts take from `container` (the contexts, the signal bus, the
// scheduler of timed routines, the frame clock), active or not. It must run before the scripts
// start.
void InjectSceneScripts(const engine::Scene& scene, di::Container& container);

}  // namespace crowd
