#pragma once

#include "game/ecs/Contexts.h"
#include "game/shell/logging/ILog.h"
#include "game/shell/logging/LogManager.h"
#include "platform/ecs/Systems.h"

namespace crowd {

// Logs the stick axes of the Input context in every pass in which they are off centre.
class InputDebugSystem final : public ecs::IExecuteSystem {
public:
    explicit InputDebugSystem(Contexts& contexts);

    void Execute() override;

private:
    inline static ILog& Log = LogManager::GetLogger("InputDebugSystem");

    InputContext& _inputContext;
};

}  // namespace crowd
