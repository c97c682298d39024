#pragma once

#include "game/ecs/Contexts.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/Math.h"

namespace crowd {

struct CrowdSettings;

// Steers the player's leader by the stick axes of the Input context: any deflection runs it at the
// full player speed along (horizontal, 0, vertical) and gives it a point ahead to turn to. A
// released stick writes nothing, so the leader keeps running in its last direction.
class ApplyInputSystem final : public ecs::IExecuteSystem {
public:
    ApplyInputSystem(Contexts& contexts, const CrowdSettings& crowdSettings);

    void Execute() override;

private:
    static constexpr float kLookAhead = 5.0f;
    static constexpr float kLookAtSpeed = 50.0f;
    static constexpr float kDebugLineLength = 10.0f;

    ecs::Group<GameEntity>& _player;
    InputContext& _inputContext;
    const CrowdSettings& _crowdSettings;
    // The last direction the stick gave; kept across matches, it only orients the debug line until
    // the first input of a new match.
    engine::Vector3 _playerDirCached{0.0f};
};

}  // namespace crowd
