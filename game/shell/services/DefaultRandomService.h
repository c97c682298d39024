#pragma once

#include "game/shell/services/IRandomService.h"

namespace crowd {

// Draws from the engine's process-wide generator; has no seed or state of its own.
class DefaultRandomService final : public IRandomService {
public:
    float Range(float from, float toExclusive) override;
    int Range(int from, int toExclusive) override;
    engine::Vector3 InsideUnitSphere() override;
    engine::Vector2 InsideUnitCircle() override;
};

}  // namespace crowd
