#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/input/IInputDevice.h"
#include "platform/input/InputConfig.h"

namespace input {

// One step of an input script, at `at` seconds after the script starts: a key press held for
// `hold` seconds (0: for the one frame it starts in), the stick moved to (h, v), where it stays,
// text typed (into the field that has the focus), or a click on the screen button at a scene
// object's path. A step `on` a map category reacts to the game's phases instead: its `at` counts
// from the frame in which that category is found enabled, it plays again each time the category is
// enabled anew (only the first time when `once`), and it is dropped when the category is disabled
// before its time, as a person acts on the screen in front of them.
struct ScriptEvent {
    enum class Kind : std::uint8_t { Press, Stick, Type, Click };

    double at = 0.0;
    Kind kind = Kind::Press;
    int key = -1;
    double hold = 0.0;
    float h = 0.0f;
    float v = 0.0f;
    std::string text;  // the typed text, or the clicked button's path
    std::string on;    // the map category it reacts to; empty: timed from the script's start
    bool once = false;
};

// A script file: {"events": [{"at": 2.0, "press": "Enter"}, {"at": 3.0, "press": "Up", "hold": 1.5},
// {"at": 4.0, "stick": {"h": 0.5, "v": -1}}, {"at": 5.0, "type": "Ann"},
// {"at": 1.0, "click": "Screen/Window/Button"}, {"on": "TimeoutMap", "at": 2.0, "press": "X",
// "once": true}]}. Events are played in time order (the file's order among equal times); stick
// values are from -1 to 1. Typed text holds no control characters: pressing "Enter" ends an edit
// and "Backspace" erases, as on a keyboard.
std::vector<ScriptEvent> ParseInputScript(const nlohmann::json& document, const std::string& fileName);
std::vector<ScriptEvent> LoadInputScript(const std::filesystem::path& file);

// Plays a script as a device. Its clock starts at the first frame it is read in; an event plays in
// the first frame at or after its time. A key pressed again while it is held stays held (one button
// down); the stick keeps its last position. `categoryEnabled` tells whether a map category (by
// name) is enabled; without it no reaction plays.
class ScriptedDevice final : public IInputDevice {
public:
    using CategoryTest = std::function<bool(std::string_view category)>;

    explicit ScriptedDevice(std::vector<ScriptEvent> events, CategoryTest categoryEnabled = {});

    void Write(double now, ElementStates& states) override;
    // The timed steps have all played (reactions wait for their phases).
    bool Finished() const { return _next == _events.size(); }
    // The paths of the buttons clicked since the last call, in order.
    std::vector<std::string> TakeClicks();

private:
    static constexpr double kTimeTolerance = 1e-9;  // frame times are sums of steps

    // The steps that react to one map category.
    struct Reaction {
        std::string category;
        std::vector<ScriptEvent> events;  // in time order
        std::vector<std::uint8_t> played;
        bool enabled = false;
        double since = 0.0;
        std::size_t next = 0;
    };

    void React(Reaction& reaction, double time);
    void Play(const ScriptEvent& event, double time);

    std::vector<ScriptEvent> _events;
    std::vector<Reaction> _reactions;
    CategoryTest _categoryEnabled;
    std::vector<std::string> _clicks;
    std::size_t _next = 0;
    double _start = -1.0;
    std::vector<double> _releaseAt;
    std::vector<std::uint8_t> _pressedNow;
    float _h = 0.0f;
    float _v = 0.0f;
    std::string _typed;
};

}  // namespace input
