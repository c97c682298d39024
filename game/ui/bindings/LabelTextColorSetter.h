#pragma once

#include "platform/binding/ValueSetters.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/TextLabel.h"

namespace crowd {

// The label's colour becomes the bound colour.
class LabelTextColorSetter final : public binding::ComponentValueSetter<engine::TextLabel, engine::Color> {
protected:
    void OnValueChanged(engine::TextLabel& label, const engine::Color& value) override { label.color(value); }
};

}  // namespace crowd
