#pragma once

#include <type_traits>

#include "game/ecs/GameComponents.h"
#include "game/ecs/GameEventSchema.h"

namespace crowd {

class GameEntity;

// A field handed to a listener: numbers and pointers by value, everything else by const reference.
template <class TField>
using ListenerArgument = std::conditional_t<std::is_scalar_v<TField>, TField, const TField&>;

// The listeners of the Game context's component events, one operation each, made from the rows of
// GameEventSchema.h. `entity` is always the entity whose component changed, never the entity that
// holds the listener.
#define CROWD_DEFINE_LISTENER(Name, ...)               \
    class I##Name##Listener {                          \
    public:                                            \
        virtual ~I##Name##Listener() = default;        \
        virtual void On##Name(GameEntity* entity) = 0; \
    };
#define CROWD_DEFINE_VALUE_LISTENER(Name, Record, trigger, Where, Field)                       \
    class I##Name##Listener {                                                                  \
    public:                                                                                    \
        virtual ~I##Name##Listener() = default;                                                \
        virtual void On##Name(GameEntity* entity,                                              \
                              ListenerArgument<decltype(Record##Component::Field)> Field) = 0; \
    };
CROWD_GAME_EVENTS(CROWD_DEFINE_LISTENER, CROWD_DEFINE_VALUE_LISTENER)
#undef CROWD_DEFINE_LISTENER
#undef CROWD_DEFINE_VALUE_LISTENER

}  // namespace crowd
