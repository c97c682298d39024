#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/render/SceneRenderer.h"

namespace crowd {

// The names the picture shows over the crowd leaders: one tag per leader whose figure is on the
// map, read from its entity's name and its scene object's transform.
class LeaderNameTags {
public:
    explicit LeaderNameTags(Contexts& contexts);

    // The tags of this frame; valid until the next call or until an entity's name changes.
    const std::vector<render::NameTag>& Collect();

private:
    ecs::Group<GameEntity>& _leaders;
    std::vector<render::NameTag> _tags;
};

}  // namespace crowd
