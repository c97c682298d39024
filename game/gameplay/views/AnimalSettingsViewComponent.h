#pragma once

#include "game/ecs/GameEntity.h"
#include "game/gameplay/views/SelfRemovingViewComponent.h"

namespace crowd {

class AnimalSettingsViewComponent final : public SelfRemovingViewComponent {
public:
    float WalkSpeed = 0.0f;
    float RunSpeed = 0.0f;
    float MinWalkDistance = 0.0f;
    float MaxWalkDistance = 0.0f;
    float MinIdleTime = 0.0f;
    float MaxIdleTime = 0.0f;
    float RotationSpeed = 0.0f;
    float FleePathReccalculationInterval = 0.0f;
    float FleeLerpLookAtSpeed = 0.0f;
    float ChasePathRecalculationInterval = 0.0f;
    float ChaseLerpLookAtSpeed = 0.0f;
    float AttackDistance = 0.0f;
    float Attack = 0.0f;

protected:
    void Put(GameEntity& entity) override {
        entity.AddAnimalSettings(WalkSpeed, RunSpeed, MinWalkDistance, MaxWalkDistance, MinIdleTime,
                                 MaxIdleTime, RotationSpeed, FleePathReccalculationInterval,
                                 FleeLerpLookAtSpeed, ChasePathRecalculationInterval, ChaseLerpLookAtSpeed,
                                 AttackDistance, Attack);
    }
};

}  // namespace crowd
