/*
 * Makes a map marker entity for a scene object at its start and flags it for removal at its end;
 * the entity pointer and its creation index link the two.
 */
#include "game/gameplay/scripts/StaticMapMarker.h"

#include <stdexcept>

#include "platform/engine/SceneObject.h"

namespace crowd {

void StaticMapMarker::Start() {
    if (!_contexts)
        throw std::logic_error("StaticMapMarker on \"" + sceneObject().name() + "\" was not injected");
    if (!sceneObject().isStatic())
        sceneObject().isStatic(true);
    _entity = _contexts->game().CreateEntity();
    _entityCreationIndex = _entity->creationIndex();
    _entity->AddPosition(transform().position());
    _entity->AddMapMarker(_spriteName);
    _entity->isPermanentlyVisibleMapMarker(_permanentlyVisible);
}

// The storage of an entity can be used again, so the pointer alone proves nothing: the creation
// index must match too, or another owner's entity would be flagged.
void StaticMapMarker::OnDestroy() {
    // When the contexts were reset first (the scene closing), the entity is gone already.
    if (_entity != nullptr && _entity->isEnabled() && _entity->creationIndex() == _entityCreationIndex)
        _entity->isDestroyed(true);
    _entity = nullptr;
}

}  // namespace crowd
