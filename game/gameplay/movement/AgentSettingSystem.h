#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/engine/navigation/NavigationAgent.h"

namespace crowd {

// Puts one per-entity value (`Record::Value`) on the entity's navigation agent through `Setter`: when
// the value arrives, and again whenever a new agent is bound to the entity, so that an agent taken
// over from a pooled or skin object always carries the entity's setting.
template <class Record, void (engine::NavigationAgent::*Setter)(decltype(Record::Value))>
class AgentSettingSystem : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit AgentSettingSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game(),
                         {GameMatcher::Single<kSlot>().Added(), GameMatcher::NavMeshAgent().Added()},
                         [](const GameEntity& entity) {
                             return entity.HasComponent(kSlot) && entity.hasNavMeshAgent();
                         }) {}

protected:
    void Execute(const std::vector<GameEntity*>& entities) override {
        for (GameEntity* entity : entities) {
            const Record& setting = *accessors::Read<Record>(*entity, kSlot);
            (entity->navMeshAgent()->Value->*Setter)(setting.Value);
        }
    }

private:
    static constexpr int kSlot = GameComponentSlot<Record>::value;
};

}  // namespace crowd
