#pragma once

#include <vector>

#include "game/gameplay/systems/reset/ResetStepSystem.h"

namespace crowd {

// Step 9 of the reset: the requests are answered, so their entities go.
class RemoveResetGameEntitySystem final : public ResetStepSystem {
public:
    explicit RemoveResetGameEntitySystem(Contexts& contexts) : ResetStepSystem(contexts.game()) {}

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;
};

}  // namespace crowd
