#pragma once

#include "game/gameplay/movement/ClearFlagSystem.h"

namespace crowd {

// Would make `NavMeshWarp` a one-time request; no system list runs it, so the flag stays for the
// entity's life and every newly bound agent is warped.
class RemoveWarpComponentSystem final : public ClearFlagSystem<NavMeshWarpComponent> {
public:
    using ClearFlagSystem::ClearFlagSystem;
};

}  // namespace crowd
