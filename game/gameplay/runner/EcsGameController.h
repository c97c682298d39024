#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "game/ecs/Contexts.h"
#include "game/gameplay/runner/GameSystemList.h"
#include "game/shell/logging/ILog.h"
#include "game/shell/logging/LogManager.h"
#include "platform/di/Hooks.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

namespace crowd {

class SceneChangeSignal;

// Owner of the simulation's one ordered system list (GameSystemList.h). The container fills one
// read-write property per member, each with a system of its own, before the start hook builds the
// list. While the last scene change reported has completed, every frame runs the execute step of
// every member in list order, then the cleanup step; nothing runs before the first completed scene
// change. A member that throws leaves the rest of that frame's passes undone; nothing is caught, and
// the next frame starts again from the first member.
class EcsGameController final : public di::IInitializable, public di::ITickable, public di::IDisposable {
public:
    explicit EcsGameController(Contexts& contexts);

#define CROWD_SYSTEM_PROPERTY(System, ...)              \
    std::shared_ptr<crowd::System> System() const {     \
        return _members.System;                         \
    }                                                   \
    void System(std::shared_ptr<crowd::System> value) { \
        _members.System = std::move(value);             \
    }
    CROWD_GAME_SYSTEMS(CROWD_SYSTEM_PROPERTY)
#undef CROWD_SYSTEM_PROPERTY

    static auto Injections() {
#define CROWD_SYSTEM_INJECTION(System, ...) \
    std::tuple(di::Property<crowd::System>(&EcsGameController::System)),
        return std::tuple_cat(CROWD_GAME_SYSTEMS(CROWD_SYSTEM_INJECTION) std::tuple<>());
#undef CROWD_SYSTEM_INJECTION
    }

    // Adds the members in list order and initialises the list. Raises std::logic_error when a
    // property was not filled.
    void Initialize() override;
    void Tick() override;
    // Passes run only after a scene change has completed (`State` false).
    void OnSceneLoaded(const SceneChangeSignal& signal);
    // Tears the list down: the reactive members stop collecting and let go of what they hold, the
    // scene objects still linked to entities are unlinked, and the four contexts are reset.
    void Dispose() override;

private:
    struct Members {
#define CROWD_SYSTEM_MEMBER(System, ...) std::shared_ptr<crowd::System> System;
        CROWD_GAME_SYSTEMS(CROWD_SYSTEM_MEMBER)
#undef CROWD_SYSTEM_MEMBER
    };

    // Declared by the runner's class, never written to.
    inline static ILog& Log = LogManager::GetLogger("EcsGameController");

    // Adds a member to the list, raising std::logic_error when the container left it empty.
    void AddInjected(std::shared_ptr<ecs::ISystem> system, std::string_view name);
    void UnlinkSceneObjects();

    ecs::Systems _systems;
    Contexts& _contexts;
    bool _activated = false;
    Members _members;
    ecs::Group<GameEntity>& _objectViews;  // the entities that show a scene object
    ecs::Group<GameEntity>& _transforms;   // and those that took a scene object's transform
};

}  // namespace crowd
