#pragma once

#include "game/ecs/GameEntity.h"
#include "game/gameplay/views/AbstractViewComponent.h"

namespace crowd {

// A view component that hands one engine part of the character's object to the entity it is bound
// to, through the entity's accessor `Put` (a replace, or an add where a second part is an error).
template <class TPart, void (GameEntity::*Put)(TPart*)>
class PartViewComponent final : public AbstractViewComponent {
public:
    void part(TPart* value) { _part = value; }

    void Initialize(Contexts& /*contexts*/, GameEntity& entity) override { (entity.*Put)(_part); }

private:
    TPart* _part = nullptr;
};

using AnimatorViewComponent = PartViewComponent<engine::Animator, &GameEntity::ReplaceAnimator>;
using NavMeshAgentViewComponent =
    PartViewComponent<engine::NavigationAgent, &GameEntity::ReplaceNavMeshAgent>;
using TransformViewComponent = PartViewComponent<engine::Transform, &GameEntity::ReplaceTransform>;
// An add: binding a second view with a collider to the same entity is an error of the ECS.
using ColliderViewComponent = PartViewComponent<engine::Collider, &GameEntity::AddCollider>;

}  // namespace crowd
