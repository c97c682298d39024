#pragma once

#include "platform/binding/ValueSetters.h"

namespace binding {

// Makes its target object active while the bound flag is true and inactive while it is false. It
// keeps listening while its own object is inactive, so it can switch its own object on again.
class ActiveSetter final : public ObjectValueSetter<bool> {
protected:
    bool listensWhileInactive() const override { return true; }
    void OnValueChanged(engine::SceneObject& target, const bool& value) override { target.SetActive(value); }
};

}  // namespace binding
