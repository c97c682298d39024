#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Systems.h"

namespace crowd {

// Destroys every Game entity flagged `Destroyed`, once per frame in the cleanup step. An entity
// flagged while the step runs stays until the next one.
class DestroyDestroyedGameSystem final : public ecs::ICleanupSystem {
public:
    explicit DestroyDestroyedGameSystem(Contexts& contexts);

    void Cleanup() override;

private:
    ecs::Group<GameEntity>& _group;
    std::vector<GameEntity*> _buffer;  // reused, so that a frame's cleanup allocates nothing
};

}  // namespace crowd
