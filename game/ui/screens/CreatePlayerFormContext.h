#pragma once

#include <string>
#include <tuple>

#include "game/shell/signals/Signals.h"
#include "platform/binding/BindingContext.h"
#include "platform/binding/BoundProperties.h"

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

// The bound properties, in binding order.
#define CROWD_CREATE_PLAYER_FORM_PROPERTIES(VALUE, PART)           \
    VALUE(std::string, PlayerName, playerName)                     \
    VALUE(bool, IsOpened, isOpened, false)                         \
    VALUE(bool, IsActive, isActive, false)                         \
    VALUE(engine::CanvasGroup*, CanvasGroup, canvasGroup, nullptr) \
    VALUE(engine::Canvas*, Canvas, canvas, nullptr)                \
    VALUE(engine::TextInputField*, InputField, inputField, nullptr)

// A name form of its own. No container supplies it, so it takes no part in the game: names are
// entered in the start screen's name mode. It subscribes to nothing, and the record of the new
// player that it holds from its construction is never fired.
class CreatePlayerFormContext final : public binding::BindingContext {
public:
    CreatePlayerFormContext(IInputService& inputService, signals::SignalBus& signalBus);

    CROWD_BOUND_ACCESSORS(CROWD_CREATE_PLAYER_FORM_PROPERTIES)

    void Open();
    // Ends the field's edit, if the view has handed one over, and closes the form.
    void Close();
    void AnimationOverCommand() {}

    // The form listens to nothing: both do nothing.
    void Subscribe() {}
    void Unsubscribe() {}

    static auto Bindings() {
        return CROWD_BOUND_BINDINGS(
            CreatePlayerFormContext, CROWD_CREATE_PLAYER_FORM_PROPERTIES,
            binding::BindCommand("Open", &CreatePlayerFormContext::Open),
            binding::BindCommand("Close", &CreatePlayerFormContext::Close),
            binding::BindCommand("AnimationOverCommand", &CreatePlayerFormContext::AnimationOverCommand));
    }

private:
    CROWD_BOUND_FIELDS(CROWD_CREATE_PLAYER_FORM_PROPERTIES)
    PlayerCreatedSignal _playerCreatedSignal;
};

}  // namespace crowd
