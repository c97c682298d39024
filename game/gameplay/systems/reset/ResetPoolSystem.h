#pragma once

#include <vector>

#include "game/gameplay/systems/reset/ResetStepSystem.h"

namespace crowd {

class CharPool;

// Step 5 of the reset: hides the pooled characters handed out and rewinds the pool.
class ResetPoolSystem final : public ResetStepSystem {
public:
    ResetPoolSystem(Contexts& contexts, CharPool& pool) : ResetStepSystem(contexts.game()), _pool(pool) {}

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    CharPool& _pool;
};

}  // namespace crowd
