#include "game/gameplay/views/AnimSpeedMultiplierSystem.h"

#include "platform/engine/Animator.h"

namespace crowd {

AnimSpeedMultiplierSystem::AnimSpeedMultiplierSystem(Contexts& contexts)
    : ReactiveSystem(GetTrigger(contexts.game())) {}

std::unique_ptr<ecs::Collector<GameEntity>> AnimSpeedMultiplierSystem::GetTrigger(GameContext& context) {
    return ecs::CreateCollector(
        context, {GameMatcher::AnimSpeedMultiplier().Added(), GameMatcher::Animator().Added()});
}

bool AnimSpeedMultiplierSystem::Filter(GameEntity* entity) {
    return entity->hasAnimSpeedMultiplier() && entity->hasAnimator();
}

void AnimSpeedMultiplierSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities)
        entity->animator()->Value->SetFloat("Speed", entity->animSpeedMultiplier()->Value);
}

}  // namespace crowd
