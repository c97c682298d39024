#pragma once

// The component events of the Game context, the one place where they are defined: one row per
// event, in the order GameEventSystems runs them. A row gives the event's name, the component whose
// change it reports, the change, where the listeners sit and, for a value event, the field of the
// record that the listeners receive. Expand the table with two macros:
//   EVENT(Name, Component, trigger, Where)               listeners receive the changed entity
//   VALUE_EVENT(Name, Component, trigger, Where, Field)  ... and the field's value
// with
//   trigger   Added (component added or replaced, flag set) or Removed (component removed or
//             replaced, flag cleared);
//   Where     Self (the listeners sit on the changed entity) or Any (on any entity of the context).
// A row makes the listener interface `I<Name>Listener` with its one operation `On<Name>`
// (GameEventListeners.h), the event `<Name>Event` and its system `<Name>EventSystem` (GameEvents.h).
// The listener list `<Name>Listener` is a row of the component table.
#define CROWD_GAME_EVENTS(EVENT, VALUE_EVENT)                             \
    VALUE_EVENT(ArrowRotation, ArrowRotation, Added, Self, Value)         \
    EVENT(Destroyed, Destroyed, Added, Self)                              \
    VALUE_EVENT(FollowersCounter, FollowersCounter, Added, Any, Value)    \
    EVENT(GameOver, GameOver, Added, Any)                                 \
    VALUE_EVENT(GameTimer, GameTimer, Added, Any, TimeLeft)               \
    VALUE_EVENT(MapMarker, MapMarker, Added, Any, SpriteName)             \
    EVENT(MapMarkerRemoved, MapMarker, Removed, Any)                      \
    VALUE_EVENT(MapMarkerPosition, MapMarkerPosition, Added, Self, Value) \
    EVENT(ResetGame, ResetGame, Added, Any)                               \
    EVENT(Visible, Visible, Added, Self)                                  \
    EVENT(VisibleRemoved, Visible, Removed, Self)
