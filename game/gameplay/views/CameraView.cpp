/*
 * Ties the camera object to its entity for as long as both exist. Whichever goes first cuts the
 * tie: a destroyed entity unlinks the object, and a destroyed object withdraws its listener. After
 * an unlink, `OnDestroy` finds no entity and does nothing.
 */
#include "game/gameplay/views/CameraView.h"

#include <utility>

#include "game/ecs/GameEntity.h"
#include "platform/engine/SceneObject.h"

namespace crowd {

void CameraView::viewComponents(std::vector<AbstractViewComponent*> value) {
    _viewComponents = std::move(value);
}

void CameraView::InitView(Contexts& contexts, GameEntity& entity) {
    for (AbstractViewComponent* component : _viewComponents)
        component->Initialize(contexts, entity);
    entity.AddDestroyedListener(this);
}

void CameraView::OnDestroyed(GameEntity* /*entity*/) {
    sceneObject().entityLink().Unlink();
}

void CameraView::OnDestroy() {
    // Only Game entities are ever linked to the camera object.
    if (auto* entity = static_cast<GameEntity*>(sceneObject().entityLink().entity()))
        entity->RemoveDestroyedListener(this);
}

}  // namespace crowd
