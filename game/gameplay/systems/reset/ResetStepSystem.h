#pragma once

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// A step of the match reset. It answers the `ResetGame` requests added since its last run with
// one batch, whatever their number, so several requests in one frame reset once.
class ResetStepSystem : public ecs::ReactiveSystem<GameEntity> {
protected:
    explicit ResetStepSystem(GameContext& context)
        : ReactiveSystem(context, {GameMatcher::ResetGame().Added()}) {}

    // Lets the entity's scene object go (when it shows one) and destroys the entity.
    static void UnlinkAndDestroy(GameEntity& entity);
};

}  // namespace crowd
