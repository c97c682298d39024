/*
 * Adds `Aggressive` with this component's `Radius` to the entity, through the `Put` hook of its
 * self-removing base.
 */
#pragma once

#include "game/ecs/GameEntity.h"
#include "game/gameplay/views/SelfRemovingViewComponent.h"

namespace crowd {

class AggressiveViewComponent final : public SelfRemovingViewComponent {
public:
    float Radius = 0.0f;

protected:
    void Put(GameEntity& entity) override { entity.AddAggressive(Radius); }
};

}  // namespace crowd
