#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ui/ShownPartChanges.h"
#include "platform/engine/ui/ViewEvent.h"

namespace engine {

// A button of the user interface. Pressing it is an input action of the input maps, named here by
// the action's name ("StartGame"): the keys bound to that action in the enabled input map press it, and a
// pointer on the button presses the same action. A button may instead, or also, tell view parts
// of its click (a command binding that calls a view model's command). Its caption is a label on
// its object or below it.
class Button : public Component {
public:
    const std::string& action() const { return _action; }
    void action(std::string value) { _action = std::move(value); }

    // The view parts a click tells, in order.
    const std::vector<IViewEventHandler*>& onClick() const { return _onClick; }
    void onClick(std::vector<IViewEventHandler*> handlers) { _onClick = std::move(handlers); }

    // A click on the button: tells its view parts. Its action is pressed through the input maps.
    void Click() const {
        for (IViewEventHandler* handler : _onClick)
            handler->OnViewEvent();
    }

    void OnEnable() override { ShownPartChanges::Note(); }
    void OnDisable() override { ShownPartChanges::Note(); }

private:
    std::string _action;
    std::vector<IViewEventHandler*> _onClick;
};

}  // namespace engine
