#pragma once

#include <filesystem>
#include <memory>

#include "platform/input/InputManager.h"

namespace input {
class KeyboardDevice;
class RawTerminal;
class ScriptedDevice;
}  // namespace input

namespace crowd {

// Where the player's input comes from: nowhere (the leader stands where it starts), the keys typed
// on the terminal of standard input, or a script file played on the clock it is updated with.
struct InputSource {
    enum class Kind { None, Keyboard, Script };

    Kind kind = Kind::None;
    std::filesystem::path script;  // for Kind::Script
};

// The input manager over the game's input maps with the one device of the source. Raises
// input::InputDataError for bad maps or a bad script, and std::runtime_error when the keyboard is
// asked for but standard input is not a terminal.
class PlayerInput {
public:
    PlayerInput(const std::filesystem::path& inputMaps, const InputSource& source);
    PlayerInput(const PlayerInput&) = delete;
    PlayerInput& operator=(const PlayerInput&) = delete;
    ~PlayerInput();

    input::InputManager& manager() { return _manager; }

    // Once per frame, before anything asks for input: the bytes the terminal sent (Ctrl+Q among
    // them requests the run's stop), then the devices; the text typed goes to the input field that
    // has the focus.
    void Update(double now);

private:
    input::InputManager _manager;
    std::unique_ptr<input::RawTerminal> _terminal;
    std::unique_ptr<input::KeyboardDevice> _keyboard;
    std::unique_ptr<input::ScriptedDevice> _script;
};

}  // namespace crowd
