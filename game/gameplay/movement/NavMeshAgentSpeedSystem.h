#pragma once

#include "game/gameplay/movement/AgentSettingSystem.h"

namespace crowd {

// The agent's own walking speed from `NavMeshAgentSpeed`.
class NavMeshAgentSpeedSystem final
    : public AgentSettingSystem<NavMeshAgentSpeedComponent, &engine::NavigationAgent::speed> {
public:
    using AgentSettingSystem::AgentSettingSystem;
};

}  // namespace crowd
