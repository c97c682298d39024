#pragma once

#include "game/gameplay/movement/EasedTurnSystems.h"

namespace crowd {

// A target-rotation turn: the entity is given the rotation itself in `TargetRotation`, eased at the
// pace of `LerpRotation`.
struct TargetRotationTurn {
    using Target = TargetRotationComponent;
    using Pace = LerpRotationComponent;
    using Progress = LerpRotationProgressComponent;
    static constexpr auto kTargetRotation = &TargetRotationComponent::Value;
};

using StopLerpRoationSystem = StopEasedTurnSystem<TargetRotationTurn>;
using CheckStarLerpRotationSystem = StartEasedTurnSystem<TargetRotationTurn>;
using LerpRotationProgressUpdateSystem = EasedTurnProgressSystem<TargetRotationTurn>;
using LerpRotationSystem = EasedTurnStepSystem<TargetRotationTurn>;
using CheckLerpRotationOverSystem = EasedTurnOverSystem<TargetRotationTurn>;

// The eased target-rotation turn: the five systems above, in that order.
using LerpRotationFeature = EasedTurnFeature<TargetRotationTurn>;

}  // namespace crowd
