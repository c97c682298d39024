#pragma once

#include "game/ecs/ComponentsLookup.h"
#include "game/ecs/GameComponentSchema.h"
#include "game/ecs/GameComponents.h"

namespace crowd {

// The slot table of the Game context: a constant per component (`GameComponentsLookup::Position`
// is 53), `TotalComponents` (96), and per slot the component's name and record type.
struct GameComponentsLookup {
    CROWD_LOOKUP_MEMBERS(CROWD_GAME_COMPONENTS)
};

// The slot of a Game record type, for code that is written once for many components.
template <class TRecord>
struct GameComponentSlot;
#define CROWD_GAME_RECORD_SLOT(slot, Name, ...) \
    template <>                                 \
    struct GameComponentSlot<Name##Component> { \
        static constexpr int value = slot;      \
    };
CROWD_GAME_COMPONENTS(CROWD_GAME_RECORD_SLOT, CROWD_GAME_RECORD_SLOT, CROWD_GAME_RECORD_SLOT,
                      CROWD_GAME_RECORD_SLOT)
#undef CROWD_GAME_RECORD_SLOT

}  // namespace crowd
