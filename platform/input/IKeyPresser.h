#pragma once

namespace input {

// A device whose keys something outside it can press: a click on a screen's button presses the
// key of the button's action, as if it had been typed.
class IKeyPresser {
public:
    // Presses `key` (a key code) for the next frame; a code that is no key is ignored.
    virtual void PressKey(int key) = 0;

protected:
    ~IKeyPresser() = default;
};

}  // namespace input
