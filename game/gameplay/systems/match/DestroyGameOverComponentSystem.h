#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/Systems.h"

namespace crowd {

// Ends the life of every `GameOver` entity in the pass in which it was made, after the game-over
// systems and the event systems have collected it.
class DestroyGameOverComponentSystem final : public ecs::IExecuteSystem {
public:
    explicit DestroyGameOverComponentSystem(Contexts& contexts);

    void Execute() override;

private:
    ecs::Group<GameEntity>& _group;
    std::vector<GameEntity*> _buffer;  // the members, copied: destroying them empties the group
};

}  // namespace crowd
