#pragma once

#include "game/gameplay/movement/ClearFlagSystem.h"

namespace crowd {

// Ends a walker's arrival at the end of the pass in which it was found.
class TargetReachedRemoveSystem final : public ClearFlagSystem<TargetReachedComponent> {
public:
    using ClearFlagSystem::ClearFlagSystem;
};

}  // namespace crowd
