/*
 * Polls the input service on each Tick and fires the matching signal for every button that went
 * down. The table built in the constructor pairs each query with its signal.
 */
#include "game/shell/input/InputController.h"

namespace crowd {

InputController::InputController(std::shared_ptr<IInputService> inputService,
                                 std::shared_ptr<signals::SignalBus> signalBus)
    : _inputService(std::move(inputService)),
      _signalBus(std::move(signalBus)),
      _actions({&IInputService::StartGame, {}}, {&IInputService::StartBigger, {}},
               {&IInputService::RateGame, {}}, {&IInputService::OpenSkins, {}},
               {&IInputService::ApplySelectedSkin, {}}, {&IInputService::CloseSkins, {}},
               {&IInputService::RentPlayer, {}}, {&IInputService::SetName, {}},
               {&IInputService::ContinueFromTimeout, {}}, {&IInputService::ContinueFromKilled, {}},
               {&IInputService::DoubleContinue, {}}, {&IInputService::RateNow, {}},
               {&IInputService::RateLater, {}}) {}

// Each query runs after the previous action's signal was fired, so two buttons pressed in one
// frame give two signals in table order, StartGame before StartBigger.
void InputController::Tick() {
    // The comma fold asks the actions from first to last.
    std::apply(
        [this](const auto&... action) {
            ((((*_inputService).*action.pressed)() ? _signalBus->Fire(action.signal) : void()), ...);
        },
        _actions);
}

}  // namespace crowd
