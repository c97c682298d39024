#pragma once

#include "game/gameplay/movement/AgentSettingSystem.h"

namespace crowd {

// The agent's radius from `NavMeshAgentRadius`.
class ApplyNavMeshAgentRadiusSystem final
    : public AgentSettingSystem<NavMeshAgentRadiusComponent, &engine::NavigationAgent::radius> {
public:
    using AgentSettingSystem::AgentSettingSystem;
};

}  // namespace crowd
