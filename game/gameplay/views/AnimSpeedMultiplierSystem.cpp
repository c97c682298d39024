/*
 * Copies an entity's speed multiplier into the "Speed" parameter of its animator. Adding either
 * component triggers it, so they may arrive in any order, and the filter demands both because
 * Execute reads both unchecked.
 */
#include "game/gameplay/views/AnimSpeedMultiplierSystem.h"

#include "platform/engine/Animator.h"

namespace crowd {

AnimSpeedMultiplierSystem::AnimSpeedMultiplierSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.game(), {GameMatcher::AnimSpeedMultiplier().Added(), GameMatcher::Animator().Added()},
          [](const GameEntity& entity) { return entity.hasAnimSpeedMultiplier() && entity.hasAnimator(); }) {}

void AnimSpeedMultiplierSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities)
        entity->animator()->Value->SetFloat("Speed", entity->animSpeedMultiplier()->Value);
}

}  // namespace crowd
