#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class Transform;
}

namespace crowd {

// The road waypoints of the game scene in one random order, drawn once per scene: pedestrians
// spawn at them and walk from one to the next.
class RoadPoints final : public engine::Component {
public:
    void points(std::vector<engine::Transform*> value) { _points = std::move(value); }

    // Takes the waypoints' world positions (later moves of a waypoint change nothing) and shuffles
    // their order. Raises std::logic_error when there is no waypoint.
    void Init();

    int Count() const { return static_cast<int>(_positions.size()); }
    const std::vector<engine::Vector3>& Positions() const { return _positions; }
    // The position after entry `index` of the shuffled order (wrapping around); `index` >= 0.
    const engine::Vector3& GetNextRandomPos(int index) const;

private:
    std::vector<engine::Transform*> _points;
    std::vector<engine::Vector3> _positions;
    std::vector<int> _indexes;
};

}  // namespace crowd
