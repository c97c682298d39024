/*
 * Hands the animator it was given to the entity at binding, replacing one the entity may already
 * have; the setter must run before that.
 */
#pragma once

#include "game/ecs/GameEntity.h"
#include "game/gameplay/views/AbstractViewComponent.h"

namespace crowd {

class AnimatorViewComponent final : public AbstractViewComponent {
public:
    void animator(engine::Animator* value) { _animator = value; }

    void Initialize(Contexts& /*contexts*/, GameEntity& entity) override {
        entity.ReplaceAnimator(_animator);
    }

private:
    engine::Animator* _animator = nullptr;
};

}  // namespace crowd
