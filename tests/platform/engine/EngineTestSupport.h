/*
 * Shared helpers for the engine tests: settings that point at the test assets, a sink that
 * captures console lines and a component that logs its life-cycle calls. The component keeps a
 * plain pointer to a log owned by the test, so the log must outlive it, teardown included.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace engine::test_support {

inline std::filesystem::path TestAssets() {
    return std::filesystem::path(CROWD_SOURCE_DIR) / "tests/platform/engine/assets";
}

inline EngineSettings TestSettings() {
    EngineSettings settings;
    settings.assetsFolder = TestAssets();
    return settings;
}

// Collects console lines while it lives.
class ConsoleCapture final : public IConsoleSink {
public:
    // Swaps itself in and keeps the earlier sink for the destructor to put back. Captures that
    // overlap must therefore end in the reverse order of their creation.
    ConsoleCapture() : _previous(Console::SetSink(this)) {}
    ~ConsoleCapture() override { Console::SetSink(_previous); }

    // Any level other than Error lands in infos. The text is copied, since a string_view does not
    // keep it alive.
    void Write(ConsoleLevel level, std::string_view line) override {
        (level == ConsoleLevel::Error ? errors : infos).emplace_back(line);
    }

    std::vector<std::string> infos;
    std::vector<std::string> errors;

private:
    IConsoleSink* _previous;
};

// Writes "<label>.<hook>" into a shared log for every life-cycle call it receives.
class Recorder : public Component {
public:
    // Stays silent until Bind supplies a log, because Note skips a null one; calls received before
    // that leave no entry.
    Recorder() = default;
    Recorder(std::vector<std::string>& log, std::string label) : _log(&log), _label(std::move(label)) {}

    void Bind(std::vector<std::string>& log, std::string label) {
        _log = &log;
        _label = std::move(label);
    }
    const std::string& label() const { return _label; }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) {
        if (_log != nullptr)
            _log->push_back(_label + "." + hook);
    }

    std::vector<std::string>* _log = nullptr;
    std::string _label;
};

}  // namespace engine::test_support
