#include "game/ui/screens/CreatePlayerFormContext.h"

#include "platform/engine/ui/TextInputField.h"

namespace crowd {

// The form keeps neither the input service nor the bus: it reads no input and fires nothing.
CreatePlayerFormContext::CreatePlayerFormContext(IInputService&, signals::SignalBus&) {}

void CreatePlayerFormContext::Open() {
    IsActive(true);
    IsOpened(true);
}

void CreatePlayerFormContext::Close() {
    if (engine::TextInputField* field = InputField())
        field->DeactivateInputField();
    IsOpened(false);
}

}  // namespace crowd
