#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

class IRandomService;

// Sends the bots off when the match starts: each gets a first destination on the walkable ground
// 10 to 20 units away in a random direction; from there the walking cycle takes it on from road
// point to road point.
class StartBotsSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    StartBotsSystem(Contexts& contexts, IRandomService& randomService);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    ecs::Group<GameEntity>& _group;
    IRandomService& _randomService;
};

}  // namespace crowd
