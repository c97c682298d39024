#pragma once

#include <memory>
#include <tuple>

#include "game/shell/input/IInputService.h"
#include "game/shell/signals/Signals.h"
#include "platform/di/Hooks.h"
#include "platform/signals/SignalBus.h"

namespace crowd {

// Turns the button actions of each frame into the input action signals. It asks the service in a
// fixed order and fires each pressed action's signal before asking for the next, so a handler that
// switches the map category acts on the later questions of the same frame.
class InputController final : public di::ITickable {
public:
    InputController(std::shared_ptr<IInputService> inputService,
                    std::shared_ptr<signals::SignalBus> signalBus);

    void Tick() override;

private:
    template <class Signal>
    struct ActionButton {
        bool (IInputService::*pressed)() const;
        Signal signal;  // made once and fired again every time: the records have no fields
    };

    std::shared_ptr<IInputService> _inputService;
    std::shared_ptr<signals::SignalBus> _signalBus;
    std::tuple<ActionButton<StartGameAction>, ActionButton<StartBiggerAction>, ActionButton<RateGameAction>,
               ActionButton<OpenSkinsAction>, ActionButton<ApplySelectedSkinAction>,
               ActionButton<CloseSkinsAction>, ActionButton<RentPlayerAction>, ActionButton<SetNameAction>,
               ActionButton<ContinueFromTimeoutAction>, ActionButton<ContinueFromKilledAction>,
               ActionButton<DoubleContinueAction>, ActionButton<RateNowAction>, ActionButton<RateLaterAction>>
        _actions;
};

}  // namespace crowd
