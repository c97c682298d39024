#pragma once

#include <string>
#include <tuple>

#include "game/shell/signals/Signals.h"
#include "platform/binding/BindingContext.h"
#include "platform/binding/BoundProperty.h"
#include "platform/binding/ContextSchema.h"

namespace engine {
class Canvas;
class CanvasGroup;
class TextInputField;
}  // namespace engine
namespace signals {
class SignalBus;
}

namespace crowd {

class IInputService;

// A name form of its own. No container supplies it, so it takes no part in the game: names are
// entered in the start screen's name mode. It subscribes to nothing, and the record of the new
// player that it holds from its construction is never fired.
class CreatePlayerFormContext final : public binding::BindingContext {
public:
    CreatePlayerFormContext(IInputService& inputService, signals::SignalBus& signalBus);

    const std::string& PlayerName() const { return playerNameProperty.Value(); }
    void PlayerName(std::string value) { playerNameProperty.Value(std::move(value)); }
    bool IsOpened() const { return isOpenedProperty.Value(); }
    void IsOpened(bool value) { isOpenedProperty.Value(value); }
    bool IsActive() const { return isActiveProperty.Value(); }
    void IsActive(bool value) { isActiveProperty.Value(value); }
    engine::CanvasGroup* CanvasGroup() const { return canvasGroupProperty.Value(); }
    void CanvasGroup(engine::CanvasGroup* value) { canvasGroupProperty.Value(value); }
    engine::Canvas* Canvas() const { return canvasProperty.Value(); }
    void Canvas(engine::Canvas* value) { canvasProperty.Value(value); }
    engine::TextInputField* InputField() const { return inputFieldProperty.Value(); }
    void InputField(engine::TextInputField* value) { inputFieldProperty.Value(value); }

    void Open();
    // Ends the field's edit, if the view has handed one over, and closes the form.
    void Close();
    void AnimationOverCommand() {}

    // The form listens to nothing: both do nothing.
    void Subscribe() {}
    void Unsubscribe() {}

    static auto Bindings() {
        using C = CreatePlayerFormContext;
        return std::tuple(
            binding::Bind("PlayerName", &C::playerNameProperty),
            binding::Bind("IsOpened", &C::isOpenedProperty), binding::Bind("IsActive", &C::isActiveProperty),
            binding::Bind("CanvasGroup", &C::canvasGroupProperty),
            binding::Bind("Canvas", &C::canvasProperty), binding::Bind("InputField", &C::inputFieldProperty),
            binding::BindCommand("Open", &C::Open), binding::BindCommand("Close", &C::Close),
            binding::BindCommand("AnimationOverCommand", &C::AnimationOverCommand));
    }

private:
    binding::BoundProperty<std::string> playerNameProperty;
    binding::BoundProperty<bool> isOpenedProperty{false};
    binding::BoundProperty<bool> isActiveProperty{false};
    binding::BoundProperty<engine::CanvasGroup*> canvasGroupProperty{nullptr};
    binding::BoundProperty<engine::Canvas*> canvasProperty{nullptr};
    binding::BoundProperty<engine::TextInputField*> inputFieldProperty{nullptr};
    PlayerCreatedSignal _playerCreatedSignal;
};

}  // namespace crowd
