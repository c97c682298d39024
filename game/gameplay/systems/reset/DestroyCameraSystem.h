#pragma once

#include <vector>

#include "game/gameplay/systems/reset/ResetStepSystem.h"

namespace crowd {

// Step 4 of the reset: the camera entity, when there is one. A second camera entity is an error
// of the group's single-entity read.
class DestroyCameraSystem final : public ResetStepSystem {
public:
    explicit DestroyCameraSystem(Contexts& contexts);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    ecs::Group<GameEntity>& _cameras;
};

}  // namespace crowd
