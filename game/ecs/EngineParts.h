#pragma once

// The engine parts that Game components refer to. Components hold raw pointers to them and never
// own them; the scene that owns the objects outlives every reference.
namespace engine {
class Animator;
class Transform;
class SceneObject;
class NavigationAgent;
class Material;
class Collider;
class Renderer;
class Rigidbody;  // no engine part of that kind exists; only the unused Rigidbody slot names it
}  // namespace engine
