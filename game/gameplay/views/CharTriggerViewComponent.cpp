#include "game/gameplay/views/CharTriggerViewComponent.h"

#include "game/ecs/Contexts.h"
#include "game/shell/profile/QuestEventsHandler.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/physics/Collider.h"

namespace crowd {

void CharTriggerViewComponent::Initialize(Contexts& contexts, GameEntity& entity) {
    _contexts = &contexts;
    _entity = &entity;
    entity.ReplaceCollider(_collider);
}

bool CharTriggerViewComponent::IsMatchRunning() const {
    return _contexts != nullptr && _contexts->game().isStartGame();
}

void CharTriggerViewComponent::OnTriggerEnter(engine::Collider& other) {
    if (!IsMatchRunning() || _entity->isPeople())
        return;
    // Only characters are linked to entities; a building or a scene trigger is no crowd member.
    auto* touching = static_cast<GameEntity*>(other.sceneObject().entityLink().entity());
    if (touching == nullptr)
        return;
    if (touching->isPeople()) {
        GameEntity* leader = _entity->leaderFollower()->Leader;
        touching->ReplaceNewLeader(leader);
        if (leader->isPlayer())
            QuestEventsHandler::IncrementCounter();
    }
    if (touching->hasLeaderFollower() && !_entity->hasTouchedBy())
        _entity->AddTouchedBy(touching);
}

void CharTriggerViewComponent::OnTriggerExit(engine::Collider& /*other*/) {
    // Any contact that ends drops the recorded touch, whichever collider it was with.
    if (IsMatchRunning() && _entity->hasTouchedBy())
        _entity->RemoveTouchedBy();
}

}  // namespace crowd
