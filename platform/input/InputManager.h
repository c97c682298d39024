#pragma once

#include <string>
#include <vector>

#include "platform/input/Elements.h"
#include "platform/input/IInputDevice.h"
#include "platform/input/InputConfig.h"
#include "platform/input/Player.h"

namespace input {

// The root of the input-mapping library: the configuration, the element states that devices write,
// and player 0 (the only player). Update runs once per frame, before anything asks for input.
class InputManager {
public:
    explicit InputManager(InputConfig config);
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;

    const InputConfig& config() const { return _config; }

    // Throws std::out_of_range for any player but 0.
    Player& GetPlayer(int id);

    // The device must outlive the manager or be removed first.
    void AddDevice(IInputDevice& device);
    void RemoveDevice(IInputDevice& device);

    // The text typed in this frame, as an edit stream (see ElementStates).
    const std::string& typedText() const { return _states.typedText(); }
    // This frame's elements, for what works the screens with keys before anything else asks for
    // them (it may hold a key back, or press another).
    ElementStates& states() { return _states; }

    // Reads every device and custom controller for the frame that starts at `now` (seconds).
    void Update(double now);

private:
    InputConfig _config;
    ElementStates _states;
    Player _player;
    std::vector<IInputDevice*> _devices;
};

}  // namespace input
