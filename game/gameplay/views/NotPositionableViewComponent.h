/*
 * Sets the entity's isNotPositionable flag in Put, after which the base class destroys the script.
 */
#pragma once

#include "game/ecs/GameEntity.h"
#include "game/gameplay/views/SelfRemovingViewComponent.h"

namespace crowd {

class NotPositionableViewComponent final : public SelfRemovingViewComponent {
protected:
    void Put(GameEntity& entity) override { entity.isNotPositionable(true); }
};

}  // namespace crowd
