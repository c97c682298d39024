#include "game/shell/profile/QuestEventsHandler.h"

#include "game/shell/profile/SaturatingAdd.h"

namespace crowd {

void QuestEventsHandler::IncrementCounter() {
    _counter = SaturatingAdd(_counter, 1);
}

int QuestEventsHandler::TakeCounter() {
    const int count = _counter;
    _counter = 0;
    return count;
}

}  // namespace crowd
