#pragma once

#include "game/ecs/Contexts.h"
#include "game/ecs/Feature.h"

namespace crowd {

// The warp of newly bound agents, as one member of the system list.
class NavMeshWarpFeature final : public Feature {
public:
    explicit NavMeshWarpFeature(Contexts& contexts);
};

}  // namespace crowd
