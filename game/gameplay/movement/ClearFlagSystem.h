#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// Clears the flag `Record` at its turn in the list on every entity that got it since its last turn,
// so that the flag lives from where it is set to this system's place in the pass.
template <class Record>
class ClearFlagSystem : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit ClearFlagSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game(), {GameMatcher::Single<kSlot>().Added()},
                         [](const GameEntity& entity) { return entity.HasComponent(kSlot); }) {}

protected:
    void Execute(const std::vector<GameEntity*>& entities) override {
        for (GameEntity* entity : entities)
            entity->RemoveComponent(kSlot);
    }

private:
    static constexpr int kSlot = GameComponentSlot<Record>::value;
};

}  // namespace crowd
