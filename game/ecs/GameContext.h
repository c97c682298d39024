#pragma once

#include "game/ecs/GameComponentsLookup.h"
#include "game/ecs/GameEntity.h"
#include "game/ecs/GameMatcher.h"
#include "game/ecs/UniqueComponentAccessors.h"
#include "platform/ecs/Context.h"

namespace crowd {

// The context of the simulation: its entities are numbered from 0 in creation order. `StartGame`
// (present while a match runs) and `ArrowRotation` are unique components of it.
class GameContext final : public ecs::Context<GameEntity> {
public:
    GameContext();

    CROWD_UNIQUE_FLAG(GameEntity, GameMatcher, StartGame, startGame)
    CROWD_UNIQUE_DATA(GameEntity, GameMatcher, ArrowRotation, arrowRotation,
                      "ECS.MiniMap.Components.ArrowRotationComponent", Value)
};

}  // namespace crowd
