#pragma once

#include "platform/binding/ValueSetters.h"
#include "platform/engine/UserInterface.h"

namespace binding {

// Shows the bound sprite in its target image. Editor fields: the setter's own.
class ImageSpriteSetter final : public ComponentValueSetter<engine::Image, engine::Sprite> {
protected:
    void OnValueChanged(engine::Image& target, const engine::Sprite& value) override { target.sprite(value); }
};

}  // namespace binding
