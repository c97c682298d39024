#pragma once

#include "platform/engine/navigation/WalkableMap.h"

namespace engine::test_support {

// A map laid out as the demo city is: 5 x 5 square blocks of 24 set 34 apart, so streets 10 wide,
// on a square of 180, in cells of 2. Shared by the route tests and the route benchmark.
inline WalkableMapDesc BlockCityDesc() {
    WalkableMapDesc desc;
    desc.min = {-90.0f, -90.0f};
    desc.max = {90.0f, 90.0f};
    desc.cellSize = 2.0f;
    desc.buildingClearance = 0.5f;
    for (int row = -2; row <= 2; ++row) {
        for (int column = -2; column <= 2; ++column) {
            const Vector2 centre(static_cast<float>(column) * 34.0f, static_cast<float>(row) * 34.0f);
            desc.buildings.push_back({centre - 12.0f, centre + 12.0f});
        }
    }
    return desc;
}

}  // namespace engine::test_support
