#pragma once

#include <vector>

#include "game/ecs/CharViewType.h"
#include "game/ecs/EngineParts.h"

namespace crowd {

// One skin variant of a pooled character: the body parts shown for it and the material its
// renderer takes.
struct ViewConfItem {
    CharViewType Type = CharViewType::Default;
    std::vector<engine::SceneObject*> Objects;
    engine::Material* Material = nullptr;
};

}  // namespace crowd
