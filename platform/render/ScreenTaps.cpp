/*
 * Asks the renderer what lies at a tapped place, then activates the field there or presses and
 * clicks the button. It holds only references, so the renderer, input manager and device must
 * outlive it.
 */
#include "platform/render/ScreenTaps.h"

#include "platform/engine/Console.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/TextInputField.h"
#include "platform/input/IKeyPresser.h"
#include "platform/input/InputManager.h"
#include "platform/render/InterfaceRenderer.h"

namespace render {

ScreenTaps::ScreenTaps(const InterfaceRenderer& interface, input::InputManager& input,
                       input::IKeyPresser& device)
    : _interface(interface), _input(input), _device(device) {}

void ScreenTaps::Tap(engine::Vector2 at) const {
    // A field wins over a button at the same place, which then gets no press.
    if (engine::TextInputField* field = _interface.FieldAt(at)) {
        field->ActivateInputField();
        return;
    }
    const engine::Button* button = _interface.ButtonAt(at);
    if (button == nullptr)
        return;
    if (!button->action().empty()) {
        const auto& actions = _input.config().actionIds;
        const auto action = actions.find(button->action());
        if (action == actions.end())
            engine::Console::Error("A button presses the unknown input action \"" + button->action() + "\"");
        else
            _device.PressKey(_input.GetPlayer(0).KeyOf(action->second));
    }
    // Reached even after an unknown action, so the button still gets its click.
    button->Click();
}

}  // namespace render
