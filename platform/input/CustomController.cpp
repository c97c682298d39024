/*
 * Copies the callback's answer for each axis into its element, or writes nothing without a
 * callback.
 */
#include "platform/input/CustomController.h"

namespace input {

void CustomController::Write(ElementStates& states) const {
    if (!_axisUpdate)
        return;
    for (int index = 0; index < AxisCount(); ++index)
        states.SetAnalog(GetAxis(index).element, _axisUpdate(index));
}

}  // namespace input
