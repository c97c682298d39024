/*
 * Feeds an input manager from at most one device, chosen once in the constructor. Each Update
 * passes typed bytes to the keyboard device, updates the manager, lets the screen keys act on the
 * result and then hands out the script's clicks. With no source the manager still updates, without
 * a device.
 */
#include "app/PlayerInput.h"

#include <unistd.h>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "app/StopRequest.h"
#include "platform/input/InputConfig.h"
#include "platform/input/KeyboardDevice.h"
#include "platform/input/RawTerminal.h"
#include "platform/input/ScriptedDevice.h"

namespace crowd {
namespace {

// Ctrl+Q, the terminal's quit key: no input map can name it, and it types no text.
constexpr char kQuitKey = '\x11';

}  // namespace

PlayerInput::PlayerInput(const std::filesystem::path& inputMaps, const InputSource& source)
    : _manager(input::LoadInputConfig(inputMaps)) {
    if (source.kind == InputSource::Kind::None)
        return;
    if (source.kind == InputSource::Kind::Script) {
        std::vector<input::ScriptEvent> events = input::LoadInputScript(source.script);
        const auto& categories = _manager.config().categoryIds;
        // Checked before the device is built, so a misspelled category stops the construction with
        // an error. An event with an empty category reacts to none and passes.
        for (const input::ScriptEvent& event : events) {
            if (!event.on.empty() && !categories.contains(event.on))
                throw input::InputDataError(source.script.string(), "on",
                                            "\"" + event.on + "\" is not a map category");
        }
        input::Player& player = _manager.GetPlayer(0);
        _script = std::make_unique<input::ScriptedDevice>(
            std::move(events), [&player, &categories](std::string_view category) {
                auto found = categories.find(category);
                return found != categories.end() && player.IsCategoryEnabled(found->second);
            });
        _manager.AddDevice(*_script);
        return;
    }
    _terminal = std::make_unique<input::RawTerminal>(STDIN_FILENO);
    // A throw here skips the destructor of PlayerInput, but _terminal is already a complete member
    // and is still destroyed.
    if (!_terminal->IsTerminal())
        throw std::runtime_error("playing from the keyboard needs a terminal on standard input");
    _keyboard = std::make_unique<input::KeyboardDevice>(_manager.config());
    _manager.AddDevice(*_keyboard);
}

PlayerInput::~PlayerInput() {
    // The devices are members declared after _manager and so are destroyed before it; removing
    // them first keeps the manager from referring to a dead device.
    if (_keyboard)
        _manager.RemoveDevice(*_keyboard);
    if (_script)
        _manager.RemoveDevice(*_script);
}

void PlayerInput::Update(double now) {
    if (_keyboard) {
        const std::string_view bytes = _terminal->ReadAvailable();
        // The quit key is looked for in the raw bytes, and the frame then goes on as usual with
        // the same bytes fed to the keyboard.
        if (bytes.find(kQuitKey) != std::string_view::npos)
            StopRequest::Request();
        _keyboard->Feed(bytes);
    }
    _manager.Update(now);
    _screenKeys.Update();
    if (_script) {
        // Clicks are taken from the script even when no receiver is set, and are then dropped.
        for (const std::string& path : _script->TakeClicks())
            if (_onClick)
                _onClick(path);
    }
}

}  // namespace crowd
