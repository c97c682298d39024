#pragma once

#include <vector>

#include "game/ecs/CharViewType.h"
#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

class IRandomService;

// Dresses the bots when the match starts: they wear consecutive skins of the skin enumeration from a
// random start, wrapping around, leaving out the player's skin; so up to twelve bots wear twelve
// different skins, none of them the player's. The request entities are destroyed.
class UpdateBotViewsSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    UpdateBotViewsSystem(Contexts& contexts, IRandomService& randomService);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    ecs::Group<GameEntity>& _bots;
    ecs::Group<GameEntity>& _player;
    IRandomService& _randomService;
    std::vector<CharViewType> _skins;  // the skins the bots may wear this time
};

}  // namespace crowd
