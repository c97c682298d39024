/*
 * Builds a feature whose only member is the system that warps newly bound agents.
 */
#include "game/gameplay/movement/NavMeshWarpFeature.h"

#include <memory>

#include "game/gameplay/movement/NavMeshWarpSystem.h"

namespace crowd {

NavMeshWarpFeature::NavMeshWarpFeature(Contexts& contexts) : Feature("NavMeshWarp") {
    Add(std::make_shared<NavMeshWarpSystem>(contexts));
}

}  // namespace crowd
