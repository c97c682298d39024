#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "game/shell/logging/ILog.h"
#include "game/shell/logging/LogManager.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

class PlayerCharViews;

// Shows the skin object named by an entity's `ResourceView` as the entity's view, in place of the
// object it showed before. A name that no skin carries leaves the entity's view as it is, with an
// error line.
class AddResourceViewSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    AddResourceViewSystem(Contexts& contexts, PlayerCharViews& playerCharViews);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    inline static ILog& Log = LogManager::GetLogger("AddResourceViewSystem");

    Contexts& _contexts;
    PlayerCharViews& _playerCharViews;
};

}  // namespace crowd
