#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "game/ecs/Contexts.h"
#include "game/gameplay/scripts/SceneScripts.h"
#include "game/shell/signals/Signals.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneFileReader.h"
#include "platform/routines/Scheduler.h"
#include "platform/signals/SignalBus.h"

namespace crowd::test_support {

// An engine with the scene scripts registered, a loaded scene, and a container that injects the
// scripts with contexts, a signal bus and a scheduler of the test's own, and the engine's clock. The contexts
// outlive the engine, whose objects may still be linked to entities when it goes.
class SceneScriptWorld {
public:
    SceneScriptWorld() {
        RegisterSceneScripts(engine.componentTypes());
        bus->Declare<AxisSignal>();
        bus->Declare<ResetGameSignal>();
        container.Bind<Contexts>().FromInstance(contexts);
        container.Bind<signals::SignalBus>().FromInstance(bus);
        container.Bind<routines::Scheduler>().FromInstance(scheduler);
        container.Bind<engine::FrameClock>().FromInstance(engine.clock());
    }

    // Reads one object description (scene-file format), adds it to the scene and injects the
    // scene's scripts; they start at the next frame.
    engine::SceneObject& AddObject(const nlohmann::json& description) {
        engine::SceneFileReader reader("test", engine.resources());
        engine::SceneObject& object = scene.Add(reader.ReadObject(description));
        InjectSceneScripts(scene, container);
        return object;
    }

    Contexts contexts;
    std::shared_ptr<signals::SignalBus> bus = std::make_shared<signals::SignalBus>();
    std::shared_ptr<routines::Scheduler> scheduler = std::make_shared<routines::Scheduler>();
    di::Container container;
    engine::Engine engine{engine::EngineSettings{std::filesystem::path(CROWD_SOURCE_DIR) / "assets", {}}};
    engine::Scene& scene = engine.scenes().CreateScene("Test");
};

}  // namespace crowd::test_support
