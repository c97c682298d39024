#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "game/shell/logging/ILog.h"
#include "game/shell/logging/LogManager.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// Dresses a pooled character in the variant of its skin type: the first variant of that type
// shows its body parts, every other part is hidden, and the renderer takes the variant's material.
// A character without a variant of its type keeps what it shows, and an error line says so.
class ChangeViewSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit ChangeViewSystem(Contexts& contexts);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    inline static ILog& Log = LogManager::GetLogger("ChangeViewSystem");
};

}  // namespace crowd
