/*
 * Starts a prepared match by writing to the Game context, and runs a one-frame routine when a
 * scene change completes. The routine's handle is kept so that the destructor can cancel it.
 */
#include "game/shell/scenes/InitGameController.h"

#include "game/ecs/Contexts.h"
#include "game/shell/signals/Signals.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Scheduler.h"

namespace crowd {

InitGameController::InitGameController(Contexts& contexts, routines::Scheduler& scheduler)
    : _contexts(contexts), _scheduler(scheduler) {}

InitGameController::~InitGameController() {
    _scheduler.Cancel(_routine);
}

void InitGameController::OnStartGame(const StartGameSignal&) {
    // The entity behind this flag is what MatchEnd uses to tell one match from the next.
    _contexts.game().isStartGame(true);
    _contexts.game().CreateEntity()->isUpdateBotViews(true);
}

void InitGameController::OnSceneChanged(const SceneChangeSignal& signal) {
    if (!signal.State())
        _routine = _scheduler.Run(WaitOneFrame());
}

routines::Routine InitGameController::WaitOneFrame() {
    co_await routines::WaitFrame();
}

}  // namespace crowd
