#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/ecs/CharViewType.h"
#include "game/ecs/EngineParts.h"
#include "game/ecs/GameEventListeners.h"
#include "game/ecs/ViewConfItem.h"
#include "platform/ecs/Component.h"
#include "platform/engine/Math.h"

// The records of the Game context, in slot order (the slots themselves are fixed in
// GameComponentSchema.h). Three kinds exist: flags carry nothing, data records carry public fields,
// and listener lists carry the listeners of one component event.
//
// Records are recycled through one pool per slot: a record taken from a pool keeps the values of its
// last use until the accessor that took it writes every field.
namespace crowd {

class GameEntity;
class IView;

// Listeners of one event registered on one entity, in order of registration (duplicates allowed).
// The component refers to the list; one list serves an entity from its first registration until
// the component leaves the slot. The listeners themselves are owned elsewhere.
template <class TListener>
using ListenerList = std::shared_ptr<std::vector<TListener*>>;

struct AggressiveComponent : ecs::IComponent {
    float Radius = 0.0f;
};

struct AnimalSettingsComponent : ecs::IComponent {
    float WalkSpeed = 0.0f;
    float RunSpeed = 0.0f;
    float MinWalkDistance = 0.0f;
    float MaxWalkDistance = 0.0f;
    float MinIdleTime = 0.0f;
    float MaxIdleTime = 0.0f;
    float RotationSpeed = 0.0f;
    float FleePathReccalculationInterval = 0.0f;
    float FleeLerpLookAtSpeed = 0.0f;
    float ChasePathRecalculationInterval = 0.0f;
    float ChaseLerpLookAtSpeed = 0.0f;
    float AttackDistance = 0.0f;
    float Attack = 0.0f;
};

struct ArrowRotationListenerComponent : ecs::IComponent {
    ListenerList<IArrowRotationListener> value;
};

struct NavMeshWarpComponent : ecs::IComponent {};

struct UpdateBotViewsComponent : ecs::IComponent {};

struct ChangePlayerViewComponent : ecs::IComponent {
    std::string ViewId;
};

struct CharViewComponent : ecs::IComponent {};

struct AnimatorComponent : ecs::IComponent {
    engine::Animator* Value = nullptr;
};

// The skin variants of a pooled character. Refers to the list of the scene script that holds them,
// which lives as long as the character's scene object.
struct CharViewConfigComponent : ecs::IComponent {
    std::span<const ViewConfItem> ViewItems;
};

struct TransformComponent : ecs::IComponent {
    engine::Transform* Value = nullptr;
};

// The scene object bound to the entity.
struct ObjectViewComponent : ecs::IComponent {
    engine::SceneObject* SceneObject = nullptr;
};

struct ViewTypeComponent : ecs::IComponent {
    CharViewType Value = CharViewType::Default;
};

struct ChickenComponent : ecs::IComponent {
    float Radius = 0.0f;
};

struct DestroyedListenerComponent : ecs::IComponent {
    ListenerList<IDestroyedListener> value;
};

struct AvoidancePriorityComponent : ecs::IComponent {
    int Value = 0;
};

struct BotComponent : ecs::IComponent {};

struct TargetReachedComponent : ecs::IComponent {};

struct NavMeshAgentRadiusComponent : ecs::IComponent {
    float Value = 0.0f;
};

struct NavMeshAgentSpeedComponent : ecs::IComponent {
    float Value = 0.0f;
};

struct NavMeshAgentComponent : ecs::IComponent {
    engine::NavigationAgent* Value = nullptr;
};

struct WalkTargetComponent : ecs::IComponent {
    engine::Vector3 Destination{0.0f};
};

struct CameraComponent : ecs::IComponent {};

// Distance behind and height above the followed player.
struct CameraOffsetComponent : ecs::IComponent {
    float Distance = 0.0f;
    float Height = 0.0f;
};

struct DestroyedComponent : ecs::IComponent {};

struct AnimSpeedMultiplierComponent : ecs::IComponent {
    float Value = 0.0f;
};

struct ColorComponent : ecs::IComponent {
    engine::Color Color;
};

struct MaterialComponent : ecs::IComponent {
    engine::Material* Value = nullptr;
};

struct ColliderComponent : ecs::IComponent {
    engine::Collider* Value = nullptr;
};

struct CrowdLeaderComponent : ecs::IComponent {};

struct FollowerComponent : ecs::IComponent {};

// Number of followers of a leader.
struct FollowersCounterComponent : ecs::IComponent {
    int Value = 0;
};

// The leader of the entity's crowd (a leader refers to itself). Entity references in records are
// plain references, never ownership.
struct LeaderFollowerComponent : ecs::IComponent {
    GameEntity* Leader = nullptr;
};

// Distinct number of a leader; the key of the "LeaderId" index.
struct LeaderIdComponent : ecs::IComponent {
    int Id = 0;
};

// The leader that a touched pedestrian is to join.
struct NewLeaderComponent : ecs::IComponent {
    GameEntity* Leader = nullptr;
};

struct KilledComponent : ecs::IComponent {};

// Seconds since start at which the leader's crowd last lost a member to another crowd.
struct LastInfectTimeComponent : ecs::IComponent {
    float Value = 0.0f;
};

// The crowd member that this character touches.
struct TouchedByComponent : ecs::IComponent {
    GameEntity* Entity = nullptr;
};

struct GameOverComponent : ecs::IComponent {};

// Remaining match time in seconds.
struct GameTimerComponent : ecs::IComponent {
    float TimeLeft = 0.0f;
};

struct LayerComponent : ecs::IComponent {
    int Layer = 0;
};

struct NameComponent : ecs::IComponent {
    std::string Name;
};

struct PeopleComponent : ecs::IComponent {};

struct PlayerComponent : ecs::IComponent {};

struct InitialDestinationComponent : ecs::IComponent {
    engine::Vector3 Value{0.0f};
};

struct ResetGameComponent : ecs::IComponent {};

// Seconds since the match started, for spawning pedestrians.
struct SpawnTimerComponent : ecs::IComponent {
    float TimePassed = 0.0f;
};

// Present while a match runs; unique in the Game context.
struct StartGameComponent : ecs::IComponent {};

// Unique in the Game context.
struct ArrowRotationComponent : ecs::IComponent {
    engine::Quaternion Value = engine::kIdentity;
};

struct MapMarkerComponent : ecs::IComponent {
    std::string SpriteName;
};

struct MapMarkerPositionComponent : ecs::IComponent {
    engine::Vector3 Value{0.0f};
};

struct MapTargetComponent : ecs::IComponent {};

struct PermanentlyVisibleMapMarkerComponent : ecs::IComponent {};

struct VisibleComponent : ecs::IComponent {};

struct PositionComponent : ecs::IComponent {
    engine::Vector3 Value{0.0f};
};

struct RotationComponent : ecs::IComponent {
    engine::Quaternion Value = engine::kIdentity;
};

struct RunningComponent : ecs::IComponent {};

struct TargetPositionComponent : ecs::IComponent {
    engine::Vector3 Value{0.0f};
};

struct TargetRotationComponent : ecs::IComponent {
    engine::Quaternion Value = engine::kIdentity;
};

struct InitPositionComponent : ecs::IComponent {};

struct MovingComponent : ecs::IComponent {};

struct LookAtPositionComponent : ecs::IComponent {
    engine::Vector3 Value{0.0f};
};

struct DirectionComponent : ecs::IComponent {
    engine::Vector3 Value{0.0f};
};

// The last three squared movement steps, oldest first, and their mean.
struct LastDeltaMoveComponent : ecs::IComponent {
    float Val1 = 0.0f;
    float Val2 = 0.0f;
    float Val3 = 0.0f;
    float SquareMagnitude = 0.0f;
};

struct MoveComponent : ecs::IComponent {};

struct SpeedComponent : ecs::IComponent {
    float Value = 0.0f;
};

struct ApplyRotationComponent : ecs::IComponent {};

struct LerpRotationComponent : ecs::IComponent {
    float Speed = 0.0f;
};

struct LerpRotationProgressComponent : ecs::IComponent {
    float Value = 0.0f;
};

struct LookAtComponent : ecs::IComponent {
    engine::Quaternion TargetRotation = engine::kIdentity;
};

struct ForceLookAtComponent : ecs::IComponent {};

struct LerpLookAtComponent : ecs::IComponent {
    float Speed = 0.0f;
};

struct LerpLookAtProgressComponent : ecs::IComponent {
    float Value = 0.0f;
};

// Spin in degrees per second about each axis.
struct RotateWithSpeedComponent : ecs::IComponent {
    engine::Vector3 Speed{0.0f};
};

struct SurfaceNormalComponent : ecs::IComponent {
    engine::Vector3 Value{0.0f};
};

struct SyncPositionWithTransformComponent : ecs::IComponent {};

struct PreviousPositionableComponent : ecs::IComponent {};

// Position at the previous movement step.
struct PreviousPositionComponent : ecs::IComponent {
    engine::Vector3 Value{0.0f};
};

struct SyncRotationWithTransformComponent : ecs::IComponent {};

struct ScaleComponent : ecs::IComponent {
    float Value = 0.0f;
};

struct AssetComponent : ecs::IComponent {
    std::string Name;
};

struct ResourceComponent : ecs::IComponent {
    std::string Name;
};

struct ResourceViewComponent : ecs::IComponent {
    std::string Name;
};

struct ViewComponent : ecs::IComponent {
    IView* Value = nullptr;
};

struct FollowersCounterListenerComponent : ecs::IComponent {
    ListenerList<IFollowersCounterListener> value;
};

struct GameOverListenerComponent : ecs::IComponent {
    ListenerList<IGameOverListener> value;
};

struct GameTimerListenerComponent : ecs::IComponent {
    ListenerList<IGameTimerListener> value;
};

struct MapMarkerListenerComponent : ecs::IComponent {
    ListenerList<IMapMarkerListener> value;
};

struct MapMarkerPositionListenerComponent : ecs::IComponent {
    ListenerList<IMapMarkerPositionListener> value;
};

struct MapMarkerRemovedListenerComponent : ecs::IComponent {
    ListenerList<IMapMarkerRemovedListener> value;
};

struct NotPositionableComponent : ecs::IComponent {};

struct PlayerCombatSettingsComponent : ecs::IComponent {
    float AttackDistance = 0.0f;
    float AttackAngle = 0.0f;
    float SenseDistance = 0.0f;
};

struct RendererComponent : ecs::IComponent {
    engine::Renderer* Value = nullptr;
};

struct ResetGameListenerComponent : ecs::IComponent {
    ListenerList<IResetGameListener> value;
};

struct RigidbodyComponent : ecs::IComponent {
    engine::Rigidbody* Value = nullptr;
};

struct VisibleListenerComponent : ecs::IComponent {
    ListenerList<IVisibleListener> value;
};

struct VisibleRemovedListenerComponent : ecs::IComponent {
    ListenerList<IVisibleRemovedListener> value;
};

}  // namespace crowd
