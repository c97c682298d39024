#include "game/gameplay/runner/EcsGameController.h"

#include <stdexcept>
#include <string>

#include "game/shell/signals/Signals.h"
#include "platform/engine/SceneObject.h"

namespace crowd {

EcsGameController::EcsGameController(Contexts& contexts)
    : _contexts(contexts), _objectViews(contexts.game().GetGroup(GameMatcher::ObjectView())) {}

void EcsGameController::Initialize() {
#define CROWD_ADD_SYSTEM(System, ...)                                                         \
    if (!_members.System)                                                                     \
        throw std::logic_error("EcsGameController: the system " #System " was not injected"); \
    _systems.Add(_members.System);
    CROWD_GAME_SYSTEMS(CROWD_ADD_SYSTEM)
#undef CROWD_ADD_SYSTEM
    _systems.Initialize();
}

void EcsGameController::Tick() {
    if (!_activated)
        return;
    _systems.Execute();
    _systems.Cleanup();
}

void EcsGameController::OnSceneLoaded(const SceneChangeSignal& signal) {
    _activated = !signal.State();
}

void EcsGameController::Dispose() {
    _systems.TearDown();
    _systems.DeactivateReactiveSystems();
    _systems.ClearReactiveSystems();
    UnlinkSceneObjects();
    _contexts.Reset();
}

void EcsGameController::UnlinkSceneObjects() {
    for (GameEntity* entity : _objectViews) {
        ecs::EntityLink& link = entity->objectView()->SceneObject->entityLink();
        if (link.entity() == entity)
            link.Unlink();
    }
}

}  // namespace crowd
