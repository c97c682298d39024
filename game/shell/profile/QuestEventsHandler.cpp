/*
 * Sends one quest report per GameOverSignal. The count is static while the subscription belongs to
 * the object, so conversions counted before a handler exists go into its first report.
 */
#include "game/shell/profile/QuestEventsHandler.h"

#include "game/shell/profile/SaturatingAdd.h"
#include "game/shell/signals/Signals.h"
#include "platform/signals/SignalBus.h"

namespace crowd {

QuestEventsHandler::QuestEventsHandler(signals::SignalBus& signalBus) : _signalBus(signalBus) {
    _signalBus.Subscribe(this, &QuestEventsHandler::OnGameOver);
}

QuestEventsHandler::~QuestEventsHandler() {
    _signalBus.Unsubscribe(this, &QuestEventsHandler::OnGameOver);
}

void QuestEventsHandler::IncrementCounter() {
    _counter = SaturatingAdd(_counter, 1);
}

void QuestEventsHandler::OnGameOver(const GameOverSignal&) {
    // Fired before the reset, so the report carries the finished match's count.
    _signalBus.Fire(QuestItemSignal{"ConvertPeople", _counter});
    _counter = 0;
}

}  // namespace crowd
