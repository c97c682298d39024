/*
 * Lists the target-rotation systems so that a surface normal becomes a `TargetRotation` before the
 * eased and instant turns look for one.
 */
#include "game/gameplay/movement/TargetRotationFeature.h"

#include <memory>

#include "game/gameplay/movement/AlignWithSurfaceNormalSystem.h"

namespace crowd {

TargetRotationFeature::TargetRotationFeature(Contexts& contexts, const ITimeService& timeService)
    : Feature("TargetRotation") {
    Add(std::make_shared<AlignWithSurfaceNormalSystem>(contexts));
    Add(std::make_shared<LerpRotationFeature>(contexts, timeService));
    Add(std::make_shared<TargetRotationSystem>(contexts));
}

}  // namespace crowd
