/*
 * Lists the look-at systems so that a point to face becomes a `LookAt` before the eased and
 * instant turns look for one.
 */
#include "game/gameplay/movement/LookAtFeature.h"

#include <memory>

#include "game/gameplay/movement/LootAtPositionSystem.h"

namespace crowd {

LookAtFeature::LookAtFeature(Contexts& contexts, const ITimeService& timeService) : Feature("LookAt") {
    Add(std::make_shared<LootAtPositionSystem>(contexts));
    Add(std::make_shared<LerpLookAtFeature>(contexts, timeService));
    Add(std::make_shared<LookAtSystem>(contexts));
}

}  // namespace crowd
