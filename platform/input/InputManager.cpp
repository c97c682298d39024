/*
 * Runs the input frame: last frame's state is rolled over, then devices write, then the player's
 * custom controllers.
 */
#include "platform/input/InputManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace input {

// Relies on the members' declaration order: the states are sized from _config, which must already
// hold the moved-in configuration with all its elements.
InputManager::InputManager(InputConfig config)
    : _config(std::move(config)), _states(_config.elements.Count()), _player(_config, _states) {}

Player& InputManager::GetPlayer(int id) {
    if (id != 0)
        throw std::out_of_range("no input player " + std::to_string(id));
    return _player;
}

void InputManager::AddDevice(IInputDevice& device) {
    _devices.push_back(&device);
}

void InputManager::RemoveDevice(IInputDevice& device) {
    std::erase(_devices, &device);
}

void InputManager::Update(double now) {
    _states.BeginFrame();
    for (IInputDevice* device : _devices)
        device->Write(now, _states);
    _player.WriteCustomControllers(_states);
}

}  // namespace input
