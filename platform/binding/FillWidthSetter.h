#pragma once

#include <algorithm>

#include "platform/binding/ValueSetters.h"
#include "platform/engine/UserInterface.h"

namespace binding {

// Shows a fraction from 0 to 1 as the filled width of a bar: the target rectangle's width becomes
// the fraction, clamped, of `fullWidth`. Editor fields: "fullWidth" (> 0), and the setter's own.
class FillWidthSetter final : public ComponentValueSetter<engine::RectTransform, float> {
public:
    void ReadSettings(const engine::FieldReader& fields) {
        _fullWidth = fields.ReadFloat("fullWidth");
        if (!(_fullWidth > 0.0f))
            fields.Fail("fullWidth", "must be greater than 0");
        ReadFields(fields);
    }

protected:
    void OnValueChanged(engine::RectTransform& target, const float& value) override {
        target.size({std::clamp(value, 0.0f, 1.0f) * _fullWidth, target.height()});
    }

private:
    float _fullWidth = 1.0f;
};

}  // namespace binding
