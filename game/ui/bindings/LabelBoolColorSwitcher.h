#pragma once

#include <vector>

#include "platform/binding/ValueSetters.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/TextLabel.h"

namespace crowd {

// Colours its label, and then every label of `_labels` in list order, with `_activeColor` while the
// bound flag is true and `_inactiveColor` while it is false.
// Editor fields: "_activeColor", "_inactiveColor", "_labels" (default none), and the setter's own.
class LabelBoolColorSwitcher final : public binding::ComponentValueSetter<engine::TextLabel, bool> {
public:
    void ReadSettings(const engine::FieldReader& fields);

protected:
    void OnValueChanged(engine::TextLabel& label, const bool& value) override;

private:
    engine::Color _activeColor;
    engine::Color _inactiveColor;
    std::vector<engine::TextLabel*> _labels;
};

}  // namespace crowd
