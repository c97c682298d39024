#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/input/IInputDevice.h"
#include "platform/input/InputConfig.h"

namespace input {

// One step of an input script, at `at` seconds after the script starts: a key press held for
// `hold` seconds (0: for the one frame it starts in), the stick moved to (h, v), where it stays, or
// text typed (into the field that has the focus).
struct ScriptEvent {
    enum class Kind : std::uint8_t { Press, Stick, Type };

    double at = 0.0;
    Kind kind = Kind::Press;
    int key = -1;
    double hold = 0.0;
    float h = 0.0f;
    float v = 0.0f;
    std::string text;
};

// A script file: {"events": [{"at": 2.0, "press": "Enter"}, {"at": 3.0, "press": "Up", "hold": 1.5},
// {"at": 4.0, "stick": {"h": 0.5, "v": -1}}, {"at": 5.0, "type": "Ann"}]}. Events are played in time
// order (the file's order among equal times); stick values are from -1 to 1. Typed text holds no
// control characters: pressing "Enter" ends an edit and "Backspace" erases, as on a keyboard.
std::vector<ScriptEvent> ParseInputScript(const nlohmann::json& document, const std::string& fileName);
std::vector<ScriptEvent> LoadInputScript(const std::filesystem::path& file);

// Plays a script as a device. Its clock starts at the first frame it is read in; an event plays in
// the first frame at or after its time. A key pressed again while it is held stays held (one button
// down); the stick keeps its last position.
class ScriptedDevice final : public IInputDevice {
public:
    explicit ScriptedDevice(std::vector<ScriptEvent> events);

    void Write(double now, ElementStates& states) override;
    bool Finished() const { return _next == _events.size(); }

private:
    static constexpr double kTimeTolerance = 1e-9;  // frame times are sums of steps

    void Play(const ScriptEvent& event, double time);

    std::vector<ScriptEvent> _events;
    std::size_t _next = 0;
    double _start = -1.0;
    std::vector<double> _releaseAt;
    std::vector<std::uint8_t> _pressedNow;
    float _h = 0.0f;
    float _v = 0.0f;
    std::string _typed;
};

}  // namespace input
