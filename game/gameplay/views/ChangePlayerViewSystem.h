#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "game/shell/logging/ILog.h"
#include "game/shell/logging/LogManager.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// Turns a skin request into the player's new skin name. The request entity goes in every case; a
// request while there is no player is dropped with an error line.
class ChangePlayerViewSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit ChangePlayerViewSystem(Contexts& contexts);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    inline static ILog& Log = LogManager::GetLogger("ChangePlayerViewSystem");

    ecs::Group<GameEntity>& _players;
};

}  // namespace crowd
