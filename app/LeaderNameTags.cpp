/*
 * Rebuilds the tags from a live entity group on every call, refilling one vector that callers get
 * by reference.
 */
#include "app/LeaderNameTags.h"

#include "game/ecs/GameMatcher.h"
#include "platform/engine/SceneObject.h"

namespace crowd {

LeaderNameTags::LeaderNameTags(Contexts& contexts)
    : _leaders(contexts.game().GetGroup(GameMatcher::CrowdLeader())) {}

const std::vector<render::NameTag>& LeaderNameTags::Collect() {
    _tags.clear();
    for (GameEntity* leader : _leaders) {
        if (!leader->hasName() || !leader->hasObjectView())
            continue;
        // The null test must come first, because both activeInHierarchy and the transform are
        // reached through this pointer.
        const engine::SceneObject* object = leader->objectView()->SceneObject;
        if (object == nullptr || !object->activeInHierarchy())
            continue;
        _tags.push_back({object->transform().position(), object->transform().scale(), leader->name()->Name,
                         leader->isPlayer()});
    }
    return _tags;
}

}  // namespace crowd
