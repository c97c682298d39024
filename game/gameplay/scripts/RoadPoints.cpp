#include "game/gameplay/scripts/RoadPoints.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <stdexcept>

#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

namespace crowd {

void RoadPoints::Init() {
    if (_points.empty())
        throw std::logic_error("RoadPoints holds no road point: pedestrians need at least one");
    _positions.clear();
    for (const engine::Transform* point : _points)
        _positions.push_back(point->position());

    // One new generator per scene; its seed comes from the engine's generator, which is seeded
    // from the clock unless the run was given a seed, so a seeded run keeps its order.
    engine::Random generator(engine::Random::instance().NextUInt());
    std::vector<std::uint32_t> keys(_positions.size());
    for (std::uint32_t& key : keys)
        key = generator.NextUInt();
    _indexes.resize(_positions.size());
    std::iota(_indexes.begin(), _indexes.end(), 0);
    std::stable_sort(_indexes.begin(), _indexes.end(), [&keys](int a, int b) {
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
}

const engine::Vector3& RoadPoints::GetNextRandomPos(int index) const {
    if (_positions.empty())
        throw std::logic_error("RoadPoints is read before Init");
    const int next = (index + 1) % Count();
    return _positions[static_cast<std::size_t>(_indexes[static_cast<std::size_t>(next)])];
}

}  // namespace crowd
