/*
 * Holds a navigation agent pointer and puts it into the entity on Initialize; without an earlier
 * call to the setter the entity gets null.
 */
#pragma once

#include "game/ecs/GameEntity.h"
#include "game/gameplay/views/AbstractViewComponent.h"

namespace crowd {

class NavMeshAgentViewComponent final : public AbstractViewComponent {
public:
    void agent(engine::NavigationAgent* value) { _agent = value; }

    void Initialize(Contexts& /*contexts*/, GameEntity& entity) override {
        entity.ReplaceNavMeshAgent(_agent);
    }

private:
    engine::NavigationAgent* _agent = nullptr;
};

}  // namespace crowd
