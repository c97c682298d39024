#pragma once

#include "game/ecs/Contexts.h"
#include "game/ecs/Feature.h"

namespace crowd {

// The eleven event systems of the Game context, run one after the other.
class GameEventSystems final : public Feature {
public:
    explicit GameEventSystems(Contexts& contexts);
};

}  // namespace crowd
