#pragma once

#include "game/gameplay/movement/ClearFlagSystem.h"

namespace crowd {

// Makes `NavMeshWarp` a one-time request.
class RemoveWarpComponentSystem final : public ClearFlagSystem<NavMeshWarpComponent> {
public:
    using ClearFlagSystem::ClearFlagSystem;
};

}  // namespace crowd
