#pragma once

#include <string>
#include <utility>

#include "platform/engine/Component.h"

namespace engine {

// A button of the user interface. Pressing it is an input action of the input maps, named here by
// the action's name ("StartGame"): the keys bound to that action in the enabled map press it, and a
// pointer on the button presses the same action. Its caption is a label on its object or below it.
class Button : public Component {
public:
    const std::string& action() const { return _action; }
    void action(std::string value) { _action = std::move(value); }

private:
    std::string _action;
};

}  // namespace engine
