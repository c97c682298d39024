#pragma once

#include "game/ecs/EventSystems.h"
#include "game/ecs/GameComponents.h"
#include "game/ecs/GameEventListeners.h"

namespace crowd {

// The component events of the Game context and their event systems, in the order GameEventSystems
// runs them.

struct ArrowRotationEvent {
    using Component = ArrowRotationComponent;
    using Listeners = ArrowRotationListenerComponent;
    static constexpr ecs::GroupEvent kTrigger = ecs::GroupEvent::Added;
    static void Notify(IArrowRotationListener& listener, GameEntity* entity, const Component* component) {
        listener.OnArrowRotation(entity, component->Value);
    }
};
using ArrowRotationEventSystem = SelfEventSystem<ArrowRotationEvent>;

struct DestroyedEvent {
    using Component = DestroyedComponent;
    using Listeners = DestroyedListenerComponent;
    static constexpr ecs::GroupEvent kTrigger = ecs::GroupEvent::Added;
    static void Notify(IDestroyedListener& listener, GameEntity* entity, const Component*) {
        listener.OnDestroyed(entity);
    }
};
using DestroyedEventSystem = SelfEventSystem<DestroyedEvent>;

struct FollowersCounterEvent {
    using Component = FollowersCounterComponent;
    using Listeners = FollowersCounterListenerComponent;
    static constexpr ecs::GroupEvent kTrigger = ecs::GroupEvent::Added;
    static void Notify(IFollowersCounterListener& listener, GameEntity* entity, const Component* component) {
        listener.OnFollowersCounter(entity, component->Value);
    }
};
using FollowersCounterEventSystem = AnyEventSystem<FollowersCounterEvent>;

struct GameOverEvent {
    using Component = GameOverComponent;
    using Listeners = GameOverListenerComponent;
    static constexpr ecs::GroupEvent kTrigger = ecs::GroupEvent::Added;
    static void Notify(IGameOverListener& listener, GameEntity* entity, const Component*) {
        listener.OnGameOver(entity);
    }
};
using GameOverEventSystem = AnyEventSystem<GameOverEvent>;

struct GameTimerEvent {
    using Component = GameTimerComponent;
    using Listeners = GameTimerListenerComponent;
    static constexpr ecs::GroupEvent kTrigger = ecs::GroupEvent::Added;
    static void Notify(IGameTimerListener& listener, GameEntity* entity, const Component* component) {
        listener.OnGameTimer(entity, component->TimeLeft);
    }
};
using GameTimerEventSystem = AnyEventSystem<GameTimerEvent>;

struct MapMarkerEvent {
    using Component = MapMarkerComponent;
    using Listeners = MapMarkerListenerComponent;
    static constexpr ecs::GroupEvent kTrigger = ecs::GroupEvent::Added;
    static void Notify(IMapMarkerListener& listener, GameEntity* entity, const Component* component) {
        listener.OnMapMarker(entity, component->SpriteName);
    }
};
using MapMarkerEventSystem = AnyEventSystem<MapMarkerEvent>;

struct MapMarkerRemovedEvent {
    using Component = MapMarkerComponent;
    using Listeners = MapMarkerRemovedListenerComponent;
    static constexpr ecs::GroupEvent kTrigger = ecs::GroupEvent::Removed;
    static void Notify(IMapMarkerRemovedListener& listener, GameEntity* entity, const Component*) {
        listener.OnMapMarkerRemoved(entity);
    }
};
using MapMarkerRemovedEventSystem = AnyEventSystem<MapMarkerRemovedEvent>;

struct MapMarkerPositionEvent {
    using Component = MapMarkerPositionComponent;
    using Listeners = MapMarkerPositionListenerComponent;
    static constexpr ecs::GroupEvent kTrigger = ecs::GroupEvent::Added;
    static void Notify(IMapMarkerPositionListener& listener, GameEntity* entity, const Component* component) {
        listener.OnMapMarkerPosition(entity, component->Value);
    }
};
using MapMarkerPositionEventSystem = SelfEventSystem<MapMarkerPositionEvent>;

struct ResetGameEvent {
    using Component = ResetGameComponent;
    using Listeners = ResetGameListenerComponent;
    static constexpr ecs::GroupEvent kTrigger = ecs::GroupEvent::Added;
    static void Notify(IResetGameListener& listener, GameEntity* entity, const Component*) {
        listener.OnResetGame(entity);
    }
};
using ResetGameEventSystem = AnyEventSystem<ResetGameEvent>;

struct VisibleEvent {
    using Component = VisibleComponent;
    using Listeners = VisibleListenerComponent;
    static constexpr ecs::GroupEvent kTrigger = ecs::GroupEvent::Added;
    static void Notify(IVisibleListener& listener, GameEntity* entity, const Component*) {
        listener.OnVisible(entity);
    }
};
using VisibleEventSystem = SelfEventSystem<VisibleEvent>;

struct VisibleRemovedEvent {
    using Component = VisibleComponent;
    using Listeners = VisibleRemovedListenerComponent;
    static constexpr ecs::GroupEvent kTrigger = ecs::GroupEvent::Removed;
    static void Notify(IVisibleRemovedListener& listener, GameEntity* entity, const Component*) {
        listener.OnVisibleRemoved(entity);
    }
};
using VisibleRemovedEventSystem = SelfEventSystem<VisibleRemovedEvent>;

}  // namespace crowd
