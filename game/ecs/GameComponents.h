#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/ecs/CharViewType.h"
#include "game/ecs/ComponentAccessors.h"
#include "game/ecs/EngineParts.h"
#include "game/ecs/GameComponentSchema.h"
#include "game/ecs/ViewConfItem.h"
#include "platform/ecs/Component.h"
#include "platform/engine/Math.h"

// The records of the Game context. Flags, records with one field and listener lists are made from
// their rows in GameComponentSchema.h; the records with several fields are written out here, and
// their rows name every one of those fields (checked where the table is defined).
//
// Records are recycled through one pool per slot: a record taken from a pool keeps the values of its
// last use until the accessor that took it writes every field.
namespace crowd {

class GameEntity;
class IView;
#define CROWD_DECLARE_LISTENER(slot, Name, name) class I##Name;
CROWD_GAME_COMPONENTS(CROWD_IGNORE_ROW, CROWD_IGNORE_ROW, CROWD_IGNORE_ROW, CROWD_DECLARE_LISTENER)
#undef CROWD_DECLARE_LISTENER

// Listeners of one event registered on one entity, in order of registration (duplicates allowed).
// The component refers to the list; one list serves an entity from its first registration until
// the component leaves the slot. The listeners themselves are owned elsewhere.
template <class TListener>
using ListenerList = std::shared_ptr<std::vector<TListener*>>;

CROWD_GAME_COMPONENTS(CROWD_DEFINE_FLAG_RECORD, CROWD_DEFINE_DATA_RECORD, CROWD_IGNORE_ROW,
                      CROWD_DEFINE_LISTENER_RECORD)

struct AnimalSettingsComponent : ecs::IComponent {
    float WalkSpeed = 0.0f;
    float RunSpeed = 0.0f;
    float MinWalkDistance = 0.0f;
    float MaxWalkDistance = 0.0f;
    float MinIdleTime = 0.0f;
    float MaxIdleTime = 0.0f;
    float RotationSpeed = 0.0f;
    float FleePathReccalculationInterval = 0.0f;
    float FleeLerpLookAtSpeed = 0.0f;
    float ChasePathRecalculationInterval = 0.0f;
    float ChaseLerpLookAtSpeed = 0.0f;
    float AttackDistance = 0.0f;
    float Attack = 0.0f;
};

// Distance behind and height above the followed player.
struct CameraOffsetComponent : ecs::IComponent {
    float Distance = 0.0f;
    float Height = 0.0f;
};

// The last three squared movement steps, oldest first, and their mean.
struct LastDeltaMoveComponent : ecs::IComponent {
    float Val1 = 0.0f;
    float Val2 = 0.0f;
    float Val3 = 0.0f;
    float SquareMagnitude = 0.0f;
};

struct PlayerCombatSettingsComponent : ecs::IComponent {
    float AttackDistance = 0.0f;
    float AttackAngle = 0.0f;
    float SenseDistance = 0.0f;
};

CROWD_GAME_COMPONENTS(CROWD_IGNORE_ROW, CROWD_IGNORE_ROW, CROWD_DEFINE_TIED_RECORD, CROWD_IGNORE_ROW)

}  // namespace crowd
