/*
 * Turns each row of the event table into a stateless event type and an alias for the system that
 * runs it. The event type carries the record, the listener list and the trigger as compile-time
 * members, and its static Notify makes the one listener call. The row's Where word picks the
 * system template, SelfEventSystem or AnyEventSystem, by token pasting.
 */
#pragma once

#include "game/ecs/EventSystems.h"
#include "game/ecs/GameComponents.h"
#include "game/ecs/GameEventListeners.h"
#include "game/ecs/GameEventSchema.h"

namespace crowd {

// What every event of a row names: the record it reports, its listener list and the change.
template <class TComponent, class TListeners, ecs::GroupEvent trigger>
struct GameEvent {
    using Component = TComponent;
    using Listeners = TListeners;
    static constexpr ecs::GroupEvent kTrigger = trigger;
};

// The component events of the Game context and their event systems, one per row of
// GameEventSchema.h: `<Name>Event` and `<Name>EventSystem`.
#define CROWD_DEFINE_EVENT(Name, Record, trigger, Where)                                                   \
    struct Name##Event : GameEvent<Record##Component, Name##ListenerComponent, ecs::GroupEvent::trigger> { \
        static void Notify(I##Name##Listener& listener, GameEntity* entity, const Record##Component*) {    \
            listener.On##Name(entity);                                                                     \
        }                                                                                                  \
    };                                                                                                     \
    using Name##EventSystem = Where##EventSystem<Name##Event>;
// Notify reads the field without a null check, so the record must be present; every value row uses
// Added. A std::string field such as SpriteName reaches the listener as a reference into the
// record, so a listener that keeps it must copy it.
#define CROWD_DEFINE_VALUE_EVENT(Name, Record, trigger, Where, Field)                                      \
    struct Name##Event : GameEvent<Record##Component, Name##ListenerComponent, ecs::GroupEvent::trigger> { \
        static void Notify(I##Name##Listener& listener, GameEntity* entity,                                \
                           const Record##Component* component) {                                           \
            listener.On##Name(entity, component->Field);                                                   \
        }                                                                                                  \
    };                                                                                                     \
    using Name##EventSystem = Where##EventSystem<Name##Event>;
// For example, the MapMarkerRemoved row makes MapMarkerRemovedEventSystem an alias of
// AnyEventSystem<MapMarkerRemovedEvent>.
CROWD_GAME_EVENTS(CROWD_DEFINE_EVENT, CROWD_DEFINE_VALUE_EVENT)
#undef CROWD_DEFINE_EVENT
#undef CROWD_DEFINE_VALUE_EVENT

}  // namespace crowd
