#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/shell/signals/Signals.h"
#include "platform/engine/Engine.h"
#include "platform/routines/Scheduler.h"
#include "platform/signals/SignalBus.h"
#include "tests/game/shell/logging/ConsoleCapture.h"

namespace crowd::test_support {

// What the loading screen hears of a scene change: "start <name>", "<progress>", "end <name>", with
// the engine's active scene at every progress report.
struct SceneChangeRecorder {
    explicit SceneChangeRecorder(engine::SceneManager& scenes) : scenes(scenes) {}

    void OnSceneChange(const SceneChangeSignal& signal) {
        events.push_back((signal.State() ? "start " : "end ") + signal.Name());
    }
    void OnProgress(const LoadingSceneProgressSignal& signal) {
        progress.push_back(signal.Value());
        events.push_back(std::to_string(signal.Value()));
        engine::Scene* active = scenes.activeScene();
        activeAtProgress.push_back(active ? active->name() : "");
    }

    engine::SceneManager& scenes;
    std::vector<std::string> events;
    std::vector<float> progress;
    std::vector<std::string> activeAtProgress;
};

// A headless engine over the scenes of tests/game/shell/scenes/assets ("LoadScene", "A1", "A2",
// "B1", "B2", each one empty object), with the loading scene open, a scheduler stepped in the
// engine's scheduler phase and a bus on which the scene signals are declared and recorded.
class SceneWorld {
public:
    SceneWorld() {
        engine.scenes().LoadScene("LoadScene");
        engine.AddHook(engine::FramePhase::Scheduler, [this] { scheduler.Step(engine.clock().deltaTime()); });
        bus.Declare<SceneChangeSignal>();
        bus.Declare<LoadingSceneProgressSignal>();
        bus.Subscribe(&recorder, &SceneChangeRecorder::OnSceneChange);
        bus.Subscribe(&recorder, &SceneChangeRecorder::OnProgress);
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i)
            engine.RunFrame();
    }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    ConsoleCapture console;
    engine::Engine engine{[] {
        engine::EngineSettings settings;
        settings.assetsFolder = std::filesystem::path(CROWD_SOURCE_DIR) / "tests/game/shell/scenes/assets";
        return settings;
    }()};
    routines::Scheduler scheduler;
    signals::SignalBus bus;
    SceneChangeRecorder recorder{engine.scenes()};
};

}  // namespace crowd::test_support
