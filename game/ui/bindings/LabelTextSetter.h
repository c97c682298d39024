#pragma once

#include <string>

#include "platform/binding/ValueSetters.h"
#include "platform/engine/ui/TextLabel.h"

namespace crowd {

// The label's text becomes the bound text.
class LabelTextSetter final : public binding::ComponentValueSetter<engine::TextLabel, std::string> {
protected:
    void OnValueChanged(engine::TextLabel& label, const std::string& value) override { label.text(value); }
};

}  // namespace crowd
