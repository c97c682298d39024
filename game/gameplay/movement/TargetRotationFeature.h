#pragma once

#include "game/ecs/Contexts.h"
#include "game/ecs/Feature.h"
#include "game/gameplay/movement/LerpRotationFeature.h"

namespace crowd {

// A target rotation given to an entity without `LerpRotation` is applied at once.
using TargetRotationSystem = InstantTurnSystem<TargetRotationTurn>;

// Turns entities to the rotations they are given: a surface normal becomes a `TargetRotation`,
// which is then eased into or applied at once.
class TargetRotationFeature final : public Feature {
public:
    TargetRotationFeature(Contexts& contexts, const ITimeService& timeService);
};

}  // namespace crowd
