/*
 * Copies the input service's axes into the Input context, where `ApplyInputSystem` and
 * `InputDebugSystem` read them.
 */
#include "game/gameplay/movement/InputEmitSystem.h"

#include "game/shell/input/IInputService.h"

namespace crowd {

InputEmitSystem::InputEmitSystem(Contexts& contexts, const IInputService& inputService)
    : _inputService(inputService), _context(contexts.input()) {}

void InputEmitSystem::Initialize() {
    _context.SetVerticalAxis(0.0f);
    _context.SetHorizontalAxis(0.0f);
}

void InputEmitSystem::Execute() {
    // Written in every pass, zero included, so that a released stick overwrites the last
    // deflection.
    _context.ReplaceVerticalAxis(_inputService.VerticalAxis());
    _context.ReplaceHorizontalAxis(_inputService.HorizontalAxis());
}

}  // namespace crowd
