/*
 * Adds its renderer pointer to the entity in Put, then is destroyed by the base class's
 * Initialize.
 */
#pragma once

#include "game/ecs/GameEntity.h"
#include "game/gameplay/views/SelfRemovingViewComponent.h"

namespace crowd {

class RendererViewComponent final : public SelfRemovingViewComponent {
public:
    engine::Renderer* Value = nullptr;

protected:
    void Put(GameEntity& entity) override { entity.AddRenderer(Value); }
};

}  // namespace crowd
