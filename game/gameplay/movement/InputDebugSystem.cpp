/*
 * Checks each axis on its own, so a pass logs zero, one or two lines; an axis not made yet is
 * skipped like a centred one.
 */
#include "game/gameplay/movement/InputDebugSystem.h"

namespace crowd {

InputDebugSystem::InputDebugSystem(Contexts& contexts) : _inputContext(contexts.input()) {}

void InputDebugSystem::Execute() {
    if (const auto* vertical = _inputContext.verticalAxis(); vertical != nullptr && vertical->Value != 0.0f)
        Log.InfoF("verticalAxis: {0}", {vertical->Value});
    if (const auto* horizontal = _inputContext.horizontalAxis();
        horizontal != nullptr && horizontal->Value != 0.0f)
        Log.InfoF("horizontalAxis: {0}", {horizontal->Value});
}

}  // namespace crowd
