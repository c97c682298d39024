#pragma once

#include "game/ecs/Contexts.h"
#include "game/ecs/Feature.h"
#include "game/gameplay/movement/LerpLookAtFeature.h"

namespace crowd {

// A look-at turn given to an entity without `LerpLookAt` is applied at once.
using LookAtSystem = InstantTurnSystem<LookAtTurn>;

// Turns entities towards the points they are given to face: the point becomes a `LookAt`, which is
// then eased into or applied at once.
class LookAtFeature final : public Feature {
public:
    LookAtFeature(Contexts& contexts, const ITimeService& timeService);
};

}  // namespace crowd
