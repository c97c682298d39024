/*
 * Holds a transform pointer and puts it into the entity on Initialize; the setter must come first,
 * or the entity gets null.
 */
#pragma once

#include "game/ecs/GameEntity.h"
#include "game/gameplay/views/AbstractViewComponent.h"

namespace crowd {

class TransformViewComponent final : public AbstractViewComponent {
public:
    void transform(engine::Transform* value) { _transform = value; }

    void Initialize(Contexts& /*contexts*/, GameEntity& entity) override {
        entity.ReplaceTransform(_transform);
    }

private:
    engine::Transform* _transform = nullptr;
};

}  // namespace crowd
