#pragma once

#include "game/gameplay/movement/EasedTurnSystems.h"

namespace crowd {

// A look-at turn: `LookAt` holds the rotation that faces the point the entity was given, eased at
// the pace of `LerpLookAt`.
struct LookAtTurn {
    using Target = LookAtComponent;
    using Pace = LerpLookAtComponent;
    using Progress = LerpLookAtProgressComponent;
    static constexpr auto kTargetRotation = &LookAtComponent::TargetRotation;
};

using StopLerpLookAtSystem = StopEasedTurnSystem<LookAtTurn>;
using CheckStartLerpLookAtSystem = StartEasedTurnSystem<LookAtTurn>;
using LerpLookAtProgressUpdateSystem = EasedTurnProgressSystem<LookAtTurn>;
using LerpLookAtSystem = EasedTurnStepSystem<LookAtTurn>;
using CheckLerpLookAtOverSystem = EasedTurnOverSystem<LookAtTurn>;

// The eased look-at turn: the five systems above, in that order.
using LerpLookAtFeature = EasedTurnFeature<LookAtTurn>;

}  // namespace crowd
