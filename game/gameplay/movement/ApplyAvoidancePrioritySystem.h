#pragma once

#include "game/gameplay/movement/AgentSettingSystem.h"

namespace crowd {

// The agent's avoidance priority from `AvoidancePriority`.
class ApplyAvoidancePrioritySystem final
    : public AgentSettingSystem<AvoidancePriorityComponent, &engine::NavigationAgent::avoidancePriority> {
public:
    using AgentSettingSystem::AgentSettingSystem;
};

}  // namespace crowd
