#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

class CharPool;

// Gives each new character entity the next pooled character object: the object is shown, its view
// fills the entity, and object and entity are linked.
class AddCharViewSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    AddCharViewSystem(Contexts& contexts, CharPool& pool);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    CharPool& _pool;
};

}  // namespace crowd
