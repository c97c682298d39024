#pragma once

#include "platform/engine/Math.h"

namespace input {
class IKeyPresser;
class InputManager;
}  // namespace input

namespace render {

class InterfaceRenderer;

// What a tap or a click on the drawn screens does. The input field under it takes the focus. The
// button under it presses its input action, through the key that the enabled input map binds to
// the action, and tells its view parts of the click (a button may do either or both). A button
// naming an action the input maps lack is reported on the console. The places are those of the
// renderer's last drawing, so a tap is handled after a drawing in the same frame, while
// everything drawn is still there.
class ScreenTaps {
public:
    // `device` is the one tapped on (a window, a terminal), whose key a button presses.
    ScreenTaps(const InterfaceRenderer& interface, input::InputManager& input, input::IKeyPresser& device);

    void Tap(engine::Vector2 at) const;

private:
    const InterfaceRenderer& _interface;
    input::InputManager& _input;
    input::IKeyPresser& _device;
};

}  // namespace render
