#pragma once

#include <string>

#include "platform/binding/ValueSetters.h"
#include "platform/engine/ui/LocalizedLabel.h"

namespace crowd {

// The localised label's term key becomes the bound text; the label then shows that term's text.
class LocalizeBinding final : public binding::ComponentValueSetter<engine::LocalizedLabel, std::string> {
protected:
    void OnValueChanged(engine::LocalizedLabel& label, const std::string& value) override {
        label.term(value);
    }
};

}  // namespace crowd
