#pragma once

#include "platform/binding/ValueSetters.h"

namespace crowd {

// Makes its target object active while the bound flag is false and inactive while it is true.
// With `DontDisableOnInactive` it keeps listening while its own object is inactive, so a setter
// that hides its own object shows it again when the flag turns false; without it, it stops
// listening like the other setters. Editor fields: "DontDisableOnInactive" (default false), and
// the setter's own.
class InvertedActiveSetter final : public binding::ObjectValueSetter<bool> {
public:
    bool DontDisableOnInactive() const { return _dontDisableOnInactive; }
    void DontDisableOnInactive(bool value) { _dontDisableOnInactive = value; }

    void ReadSettings(const engine::FieldReader& fields) {
        _dontDisableOnInactive = fields.ReadBool("DontDisableOnInactive", false);
        ReadFields(fields);
    }

protected:
    bool listensWhileInactive() const override { return _dontDisableOnInactive; }
    void OnValueChanged(engine::SceneObject& target, const bool& value) override { target.SetActive(!value); }

private:
    bool _dontDisableOnInactive = false;
};

}  // namespace crowd
