#pragma once

#include "platform/routines/RoutineHandle.h"

namespace routines {
class Routine;
class Scheduler;
}  // namespace routines

namespace crowd {

class Contexts;
class SceneChangeSignal;
struct StartGameSignal;

// Starts the match that was set up: the Game context's `StartGame` mark, then the request that gives
// the bots their skins.
class InitGameController {
public:
    InitGameController(Contexts& contexts, routines::Scheduler& scheduler);
    InitGameController(const InitGameController&) = delete;
    InitGameController& operator=(const InitGameController&) = delete;
    ~InitGameController();

    void OnStartGame(const StartGameSignal& signal);
    // At the end of a scene change it waits one frame, and does nothing more.
    void OnSceneChanged(const SceneChangeSignal& signal);

private:
    static routines::Routine WaitOneFrame();

    Contexts& _contexts;
    routines::Scheduler& _scheduler;
    routines::RoutineHandle _routine;
};

}  // namespace crowd
