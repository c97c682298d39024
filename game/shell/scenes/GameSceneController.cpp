/*
 * Drives the match cycle from signals: scene loading and continuing both go through ResetGame,
 * while deaths go through the shared MatchEnd. The name check is a routine on the scheduler that
 * uses this object after its wait, so its handle is kept and cancelled when the object goes.
 * Camera height is changed through the group of entities that have a camera offset.
 */
#include "game/shell/scenes/GameSceneController.h"

#include "game/ecs/Contexts.h"
#include "game/shell/logging/LogManager.h"
#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/scenes/MatchEnd.h"
#include "game/shell/signals/Signals.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Scheduler.h"
#include "platform/signals/SignalBus.h"

namespace crowd {
namespace {

constexpr float kNameCheckDelaySeconds = 2.0f;

ILog& Log() {
    static ILog& log = LogManager::GetLogger("GameSceneController");
    return log;
}

}  // namespace

GameSceneController::GameSceneController(signals::SignalBus& signalBus,
                                         PlayerStateController& playerStateController, Contexts& contexts,
                                         MatchEnd& matchEnd, routines::Scheduler& scheduler)
    : _signalBus(signalBus),
      _playerState(*playerStateController.PlayerState()),
      _gameContext(contexts.game()),
      _cameras(contexts.game().GetGroup(GameMatcher::CameraOffset())),
      _matchEnd(matchEnd),
      _scheduler(scheduler) {}

// A routine still waiting would otherwise resume on a destroyed object.
GameSceneController::~GameSceneController() {
    _scheduler.Cancel(_startRoutine);
}

void GameSceneController::OnSceneLoaded(const SceneChangeSignal& signal) {
    // State is true when a scene change starts and false when it has completed; only the completed
    // change sets up a match.
    if (signal.State())
        return;
    _scheduler.Cancel(_startRoutine);  // one name check per loaded scene
    _startRoutine = _scheduler.Run(StartRoutine());
}

routines::Routine GameSceneController::StartRoutine() {
    ResetGame();
    co_await routines::WaitSeconds(kNameCheckDelaySeconds);
    // The name is read after the wait, so one set during those two seconds counts as existing.
    if (_playerState.Name().empty())
        _signalBus.Fire(OpenCreatePlayerWindowSignal{});
    else
        _signalBus.Fire(PlayerExistsSignal{});
}

void GameSceneController::OnContinueFromGameOver(const ContinueAction&) {
    ResetGame();
}

void GameSceneController::OnPlayerKilled(const PlayerKilledSignal& signal) {
    // The order of the tests matters: TryEnd ends the match as a side effect, so it must not be
    // reached for another player's death. When the time-out came first it returns false and no
    // signal is fired.
    if (signal.IsLocalPlayer && _matchEnd.TryEnd())
        _signalBus.Fire(LocalPlayerKilledSignal{});
}

void GameSceneController::OnSkinsOpened(const OpenSkinsAction&) {
    SetCamHeight(kSkinsCamHeight);
}

void GameSceneController::OnSkinsClosed(const CloseSkinsAction&) {
    SetCamHeight(kGameCamHeight);
}

void GameSceneController::SetCamHeight(float height) {
    if (_cameras.count() == 0) {
        Log().Err("No cam found");
        return;
    }
    for (GameEntity* camera : _cameras.GetEntities()) {
        // Replacing the component sets both values, so the current distance is read back and
        // passed on.
        const float distance = camera->cameraOffset()->Distance;
        camera->ReplaceCameraOffset(distance, height);
    }
}

void GameSceneController::ResetGame() {
    // The entity asks the simulation for the reset, and the signal tells the signal bus's
    // subscribers.
    _gameContext.CreateEntity()->isResetGame(true);
    _signalBus.Fire(ResetGameSignal{});
}

}  // namespace crowd
