#pragma once

#include "game/ecs/Contexts.h"
#include "platform/ecs/Systems.h"

namespace crowd {

class IInputService;

// Copies the stick axes of the input service into the Input context once per pass: the one place
// where the simulation asks the service for axes.
class InputEmitSystem final : public ecs::IInitializeSystem, public ecs::IExecuteSystem {
public:
    InputEmitSystem(Contexts& contexts, const IInputService& inputService);

    // Creates the two axis entities, at rest; a second call meets the error for a second unique entity.
    void Initialize() override;
    void Execute() override;

private:
    const IInputService& _inputService;
    InputContext& _context;
};

}  // namespace crowd
