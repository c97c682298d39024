#pragma once

#include "game/ecs/Contexts.h"
#include "game/ecs/Feature.h"

namespace crowd {

// The cleanup group of the Game context: destroys the entities flagged `Destroyed`.
class GameCleanupSystems final : public Feature {
public:
    explicit GameCleanupSystems(Contexts& contexts);
};

}  // namespace crowd
