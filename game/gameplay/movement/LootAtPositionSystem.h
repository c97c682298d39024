#pragma once

#include <cstddef>
#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/Systems.h"

namespace crowd {

// Turns a point to face (`LookAtPosition`) into the rotation that faces it (`LookAt`), and
// consumes the point.
class LootAtPositionSystem final : public ecs::IExecuteSystem {
public:
    explicit LootAtPositionSystem(Contexts& contexts);

    void Execute() override;

private:
    static constexpr std::size_t kCacheCapacity = 500;

    ecs::Group<GameEntity>& _group;
    std::vector<GameEntity*> _cache;  // this pass's members, refilled in place: consuming the point
                                      // takes the entity out of the group
};

}  // namespace crowd
