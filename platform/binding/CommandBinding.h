#pragma once

#include <optional>

#include "platform/binding/PropertyPath.h"
#include "platform/engine/Component.h"
#include "platform/engine/ui/ViewEvent.h"

namespace engine {
class FieldReader;
}

namespace binding {

// Calls a command of the view model of the holder at or above its object, by name ("OnClicked",
// "Skins[2].OnClicked"), each time a part of the view raises it (an animation's end, a click).
// Without a view model, or when the path leads nowhere now, raising it does nothing.
// Editor field: "command", checked against the holder's view-model type when the scene loads.
class CommandBinding : public engine::Component, public engine::IViewEventHandler {
public:
    const PropertyPath* command() const { return _command ? &*_command : nullptr; }
    // Raises PathError when the text is no path.
    void command(std::string text) { _command.emplace(std::move(text)); }

    void ReadFields(const engine::FieldReader& fields);

    void Invoke();
    void OnViewEvent() override { Invoke(); }

private:
    std::optional<PropertyPath> _command;
};

}  // namespace binding
