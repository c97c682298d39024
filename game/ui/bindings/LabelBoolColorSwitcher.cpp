/*
 * Paints the bound label and the further labels read from the editor fields in one of two colours,
 * chosen by the flag.
 */
#include "game/ui/bindings/LabelBoolColorSwitcher.h"

namespace crowd {

void LabelBoolColorSwitcher::ReadSettings(const engine::FieldReader& fields) {
    _activeColor = fields.ReadColor("_activeColor");
    _inactiveColor = fields.ReadColor("_inactiveColor");
    if (fields.Has("_labels"))
        _labels = fields.ReadComponents<engine::TextLabel>("_labels");
    ReadFields(fields);
}

void LabelBoolColorSwitcher::OnValueChanged(engine::TextLabel& label, const bool& value) {
    const engine::Color& color = value ? _activeColor : _inactiveColor;
    label.color(color);
    for (engine::TextLabel* further : _labels) {
        // An empty slot in the list is skipped, and the labels after it are still coloured.
        if (further != nullptr)
            further->color(color);
    }
}

}  // namespace crowd
