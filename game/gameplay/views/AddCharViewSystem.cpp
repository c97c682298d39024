/*
 * Reacts to the character flag being added to an entity and takes one object from the pool for it.
 * The view's components fill the entity first, then the entity and the object are made to refer to
 * each other.
 */
#include "game/gameplay/views/AddCharViewSystem.h"

#include "game/gameplay/views/CharPool.h"
#include "game/gameplay/views/CharView.h"
#include "platform/engine/SceneObject.h"

namespace crowd {

// The filter passes over entities that already have an object view, because Execute adds that
// component instead of replacing it.
AddCharViewSystem::AddCharViewSystem(Contexts& contexts, CharPool& pool)
    : ReactiveSystem(contexts.game(), {GameMatcher::CharView().Added()},
                     [](const GameEntity& entity) { return entity.isCharView() && !entity.hasObjectView(); }),
      _contexts(contexts),
      _pool(pool) {}

void AddCharViewSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        CharView& view = _pool.GetObject();
        engine::SceneObject& object = view.sceneObject();
        object.SetActive(true);
        view.InitView(_contexts, *entity);
        entity->AddObjectView(&object);
        object.entityLink().Link(*entity);
    }
}

}  // namespace crowd
