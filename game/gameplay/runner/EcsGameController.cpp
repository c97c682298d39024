/*
 * Builds the ordered system list from the injected members, runs it frame by frame and takes it
 * apart at the end. Scene signals switch the passes on and off through one flag, which is read
 * before the list is touched.
 */
#include "game/gameplay/runner/EcsGameController.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "game/shell/signals/Signals.h"
#include "platform/engine/SceneObject.h"

namespace crowd {

EcsGameController::EcsGameController(Contexts& contexts)
    : _contexts(contexts),
      _objectViews(contexts.game().GetGroup(GameMatcher::ObjectView())),
      _transforms(contexts.game().GetGroup(GameMatcher::Transform())) {}

void EcsGameController::Initialize() {
// Expands once per list entry, so the list macro alone decides the order; `#System` supplies the
// name for the error text.
#define CROWD_ADD_SYSTEM(System, ...) AddInjected(_members.System, #System);
    CROWD_GAME_SYSTEMS(CROWD_ADD_SYSTEM)
#undef CROWD_ADD_SYSTEM
    _systems.Initialize();
}

void EcsGameController::AddInjected(std::shared_ptr<ecs::ISystem> system, std::string_view name) {
    // A missing member ends the start here, before any system of the list is initialised.
    if (!system)
        throw std::logic_error("EcsGameController: the system " + std::string(name) + " was not injected");
    _systems.Add(std::move(system));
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
    // Collecting stops first, so that the unlinking and the reset below do not fill the reactive
    // systems again.
    _systems.DeactivateReactiveSystems();
    _systems.ClearReactiveSystems();
    // Has to come before the reset, because it finds the objects through the entities still in the
    // two groups.
    UnlinkSceneObjects();
    _contexts.Reset();
}

// An object may be linked to an entity that shows it (`ObjectView`) or to one that only took its
// transform (a spinning scene script's entity).
void EcsGameController::UnlinkSceneObjects() {
    const auto unlink = [](engine::SceneObject& object, const GameEntity* entity) {
        ecs::EntityLink& link = object.entityLink();
        // An object may meanwhile be linked to another entity, or be reached through both groups;
        // only a link that still names this entity is undone.
        if (link.entity() == entity)
            link.Unlink();
    };
    for (GameEntity* entity : _objectViews)
        unlink(*entity->objectView()->SceneObject, entity);
    for (GameEntity* entity : _transforms) {
        if (engine::Transform* transform = entity->transform()->Value)
            unlink(transform->sceneObject(), entity);
    }
}

}  // namespace crowd
