#pragma once

#include <functional>
#include <tuple>

#include "platform/binding/BindingContext.h"
#include "platform/binding/BoundProperties.h"
#include "platform/engine/Math.h"
#include "platform/engine/UserInterface.h"

namespace crowd {

// The bound properties, in binding order.
#define CROWD_SKIN_ITEM_PROPERTIES(VALUE, PART) \
    VALUE(bool, IsSelected, isSelected, false)  \
    VALUE(engine::Sprite, Sprite, sprite)       \
    VALUE(bool, IsOnPlayer, isOnPlayer, false)  \
    VALUE(engine::Color, OutlineColor, outlineColor)

// One cell of the start screen's skins window: the skin's icon and colour, whether it is
// highlighted and whether the player wears it. A click runs the step its screen gave it.
class SkinItemContext final : public binding::BindingContext {
public:
    SkinItemContext() = default;

    CROWD_BOUND_ACCESSORS(CROWD_SKIN_ITEM_PROPERTIES)

    // Runs OnSelected, if it is set.
    void OnClicked();

    static auto Bindings() {
        return CROWD_BOUND_BINDINGS(SkinItemContext, CROWD_SKIN_ITEM_PROPERTIES,
                                    binding::BindCommand("OnClicked", &SkinItemContext::OnClicked));
    }

    int Index = 0;  // the cell's skin index
    std::function<void()> OnSelected;

private:
    CROWD_BOUND_FIELDS(CROWD_SKIN_ITEM_PROPERTIES)
};

}  // namespace crowd
