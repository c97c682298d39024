#include "game/gameplay/scripts/RotateWithSpeedView.h"

#include <stdexcept>

#include "platform/engine/SceneObject.h"

namespace crowd {

void RotateWithSpeedView::Start() {
    if (!_contexts)
        throw std::logic_error("RotateWithSpeedView on \"" + sceneObject().name() + "\" was not injected");
    GameEntity* entity = _contexts->game().CreateEntity();
    entity->AddTransform(&transform());
    entity->AddRotation(engine::kIdentity);
    entity->AddRotateWithSpeed(_rotateSpeed);
    sceneObject().entityLink().Link(*entity);
}

void RotateWithSpeedView::OnDestroy() {
    ecs::EntityLink& link = sceneObject().entityLink();
    // The runner unlinks every object before it resets the contexts; then there is nothing to do.
    if (!link.isLinked())
        return;
    // The transform goes with the object: the entity must not point at it any more.
    static_cast<GameEntity*>(link.entity())->RemoveTransform();
    link.Unlink();
}

}  // namespace crowd
