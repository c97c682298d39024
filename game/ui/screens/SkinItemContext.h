#pragma once

#include <functional>
#include <tuple>

#include "platform/binding/BindingContext.h"
#include "platform/binding/BoundProperty.h"
#include "platform/binding/ContextSchema.h"
#include "platform/engine/Math.h"
#include "platform/engine/UserInterface.h"

namespace crowd {

// One cell of the start screen's skins window: the skin's icon and colour, whether it is
// highlighted and whether the player wears it. A click runs the step its screen gave it.
class SkinItemContext final : public binding::BindingContext {
public:
    SkinItemContext() = default;

    bool IsSelected() const { return isSelectedProperty.Value(); }
    void IsSelected(bool value) { isSelectedProperty.Value(value); }
    const engine::Sprite& Sprite() const { return spriteProperty.Value(); }
    void Sprite(engine::Sprite value) { spriteProperty.Value(std::move(value)); }
    bool IsOnPlayer() const { return isOnPlayerProperty.Value(); }
    void IsOnPlayer(bool value) { isOnPlayerProperty.Value(value); }
    const engine::Color& OutlineColor() const { return outlineColorProperty.Value(); }
    void OutlineColor(engine::Color value) { outlineColorProperty.Value(value); }

    // Runs OnSelected, if it is set.
    void OnClicked();

    static auto Bindings() {
        return std::tuple(binding::Bind("IsSelected", &SkinItemContext::isSelectedProperty),
                          binding::Bind("Sprite", &SkinItemContext::spriteProperty),
                          binding::Bind("IsOnPlayer", &SkinItemContext::isOnPlayerProperty),
                          binding::Bind("OutlineColor", &SkinItemContext::outlineColorProperty),
                          binding::BindCommand("OnClicked", &SkinItemContext::OnClicked));
    }

    int Index = 0;  // the cell's skin index
    std::function<void()> OnSelected;

private:
    binding::BoundProperty<bool> isSelectedProperty{false};
    binding::BoundProperty<engine::Sprite> spriteProperty;
    binding::BoundProperty<bool> isOnPlayerProperty{false};
    binding::BoundProperty<engine::Color> outlineColorProperty;
};

}  // namespace crowd
