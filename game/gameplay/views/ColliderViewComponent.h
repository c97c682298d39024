#pragma once

#include "game/ecs/GameEntity.h"
#include "game/gameplay/views/AbstractViewComponent.h"

namespace crowd {

class ColliderViewComponent final : public AbstractViewComponent {
public:
    void collider(engine::Collider* value) { _collider = value; }

    // An add: binding a second view with a collider to the same entity is an error of the ECS.
    void Initialize(Contexts& /*contexts*/, GameEntity& entity) override { entity.AddCollider(_collider); }

private:
    engine::Collider* _collider = nullptr;
};

}  // namespace crowd
