#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/input/InputManager.h"
#include "platform/render/ScreenKeys.h"

namespace input {
class KeyboardDevice;
class RawTerminal;
class ScriptedDevice;
}  // namespace input

namespace crowd {

// Where the player's input comes from: nowhere (the leader stands where it starts), the keys typed
// on the terminal of standard input, or a script file played on the clock it is updated with, whose
// reactions watch the map categories of player 0.
struct InputSource {
    enum class Kind { None, Keyboard, Script };

    Kind kind = Kind::None;
    std::filesystem::path script;  // for Kind::Script
};

// The input manager over the game's input maps with the one device of the source. Raises
// input::InputDataError for bad maps or a bad script (a reaction to a map category the maps do not
// name among them), and std::runtime_error when the keyboard is asked for but standard input is not
// a terminal.
class PlayerInput {
public:
    PlayerInput(const std::filesystem::path& inputMaps, const InputSource& source);
    PlayerInput(const PlayerInput&) = delete;
    PlayerInput& operator=(const PlayerInput&) = delete;
    ~PlayerInput();

    input::InputManager& manager() { return _manager; }
    // What the keys do on the screens; its hints are written by whoever shows the frame.
    render::ScreenKeys& screenKeys() { return _screenKeys; }
    // The terminal's keyboard (its mouse clicks included); nullptr when the player is no keyboard.
    input::KeyboardDevice* keyboard() { return _keyboard.get(); }

    // Once per frame, before anything asks for input: the bytes the terminal sent (Ctrl+Q among
    // them requests the run's stop), then the devices; then the keys work the screens (the text
    // typed goes to the input field that has the focus), and the script's button clicks go to
    // `onClick`.
    void Update(double now);

    // Receives the path of each button a script clicks.
    void OnClick(std::function<void(const std::string& path)> onClick) { _onClick = std::move(onClick); }

private:
    input::InputManager _manager;
    render::ScreenKeys _screenKeys{_manager};
    std::unique_ptr<input::RawTerminal> _terminal;
    std::unique_ptr<input::KeyboardDevice> _keyboard;
    std::unique_ptr<input::ScriptedDevice> _script;
    std::function<void(const std::string& path)> _onClick;
};

}  // namespace crowd
