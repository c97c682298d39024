/*
 * Requests a match restart through two channels, an entity and a signal.
 */
#include "game/gameplay/scripts/ResetGameTester.h"

#include <stdexcept>

#include "game/ecs/Contexts.h"
#include "game/shell/signals/Signals.h"
#include "platform/engine/SceneObject.h"
#include "platform/signals/SignalBus.h"

namespace crowd {

void ResetGameTester::ResetGame() {
    if (!_contexts || !_signalBus)
        throw std::logic_error("ResetGameTester on \"" + sceneObject().name() + "\" was not injected");
    // Created before the signal is fired, so the entity already exists when the signal's handlers
    // run.
    _contexts->game().CreateEntity()->isResetGame(true);
    _signalBus->Fire(ResetGameSignal{});
}

}  // namespace crowd
