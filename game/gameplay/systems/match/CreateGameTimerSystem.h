#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "game/shell/settings/Settings.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// Starts the match clock: a timer entity at the match length when the match starts.
class CreateGameTimerSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    CreateGameTimerSystem(Contexts& contexts, const GeneralSettings& settings);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    GameContext& _gameContext;
    float _matchDuration;
};

}  // namespace crowd
