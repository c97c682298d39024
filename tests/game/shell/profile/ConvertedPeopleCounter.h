#pragma once

#include "game/shell/profile/QuestEventsHandler.h"
#include "game/shell/signals/Signals.h"
#include "platform/signals/SignalBus.h"

namespace crowd::test_support {

// Sets the process-wide converted-people counter back to 0 the only way the game does: by a report.
inline void ClearConvertedPeopleCounter() {
    signals::SignalBus bus;
    bus.Declare<GameOverSignal>();
    bus.Declare<QuestItemSignal>();
    QuestEventsHandler handler(bus);
    bus.Fire(GameOverSignal{});
}

}  // namespace crowd::test_support
