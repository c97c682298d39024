#pragma once

#include "game/gameplay/views/AbstractViewComponent.h"

namespace crowd {

// The contact trigger of a character. In the engine's contact step it only records what touched
// what, while a match runs: a pedestrian touched by a crowd member is to join that member's crowd,
// and a crowd member touched by a member of a crowd remembers the toucher until the crowd rules
// resolve the touch or a contact ends. Pedestrians taken in by the player's crowd are counted for
// the quests.
class CharTriggerViewComponent final : public AbstractViewComponent {
public:
    void collider(engine::Collider* value) { _collider = value; }

    void Initialize(Contexts& contexts, GameEntity& entity) override;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool IsMatchRunning() const;

    engine::Collider* _collider = nullptr;
    GameEntity* _entity = nullptr;
    Contexts* _contexts = nullptr;
};

}  // namespace crowd
