#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// A leader grows with its follower count, up to the size it has with one follower fewer than
// MaxFollowers; from MaxFollowers on its scale stays as last set.
class ScaleWithFollowersSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    static constexpr float StartScale = 2.64f;
    static constexpr float DeltaScale = 0.027f;
    static constexpr int MaxFollowers = 180;

    explicit ScaleWithFollowersSystem(Contexts& contexts);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;
};

}  // namespace crowd
