#pragma once

#include "game/ecs/GameEntity.h"
#include "game/gameplay/views/SelfRemovingViewComponent.h"

namespace crowd {

// The engine has no rigid bodies, so scene files cannot name one and `Value` stays none.
class RigidbodyViewComponent final : public SelfRemovingViewComponent {
public:
    engine::Rigidbody* Value = nullptr;

protected:
    void Put(GameEntity& entity) override { entity.AddRigidbody(Value); }
};

}  // namespace crowd
