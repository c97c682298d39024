#pragma once

#include "game/ecs/GameEntity.h"
#include "game/gameplay/views/SelfRemovingViewComponent.h"

namespace crowd {

class PlayerCombatSettingsViewComponent final : public SelfRemovingViewComponent {
public:
    float AttackDistance = 0.0f;
    float AttackAngle = 0.0f;
    float SenseDistance = 0.0f;

protected:
    void Put(GameEntity& entity) override {
        entity.AddPlayerCombatSettings(AttackDistance, AttackAngle, SenseDistance);
    }
};

}  // namespace crowd
