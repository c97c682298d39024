#pragma once

#include "platform/routines/RoutineHandle.h"

namespace ecs {
template <class TEntity>
class Group;
}

namespace routines {
class Routine;
class Scheduler;
}  // namespace routines

namespace signals {
class SignalBus;
}

namespace crowd {

class Contexts;
class GameContext;
class GameEntity;
class MatchEnd;
class PlayerStateController;
class ReadonlyPlayerData;
class SceneChangeSignal;
struct CloseSkinsAction;
struct ContinueAction;
struct OpenSkinsAction;
struct PlayerKilledSignal;

// The cycle of matches in the game scene. When the scene has loaded it sets a match up and, two
// seconds later, opens the name form for a player without a name or tells that one exists; after
// every match, continuing sets the next one up at once. The player's own death ends the match (once,
// through MatchEnd). Opening and closing the skin list lowers and raises the camera.
class GameSceneController {
public:
    static constexpr float kSkinsCamHeight = 7.41f;
    static constexpr float kGameCamHeight = 17.4f;

    GameSceneController(signals::SignalBus& signalBus, PlayerStateController& playerStateController,
                        Contexts& contexts, MatchEnd& matchEnd, routines::Scheduler& scheduler);
    GameSceneController(const GameSceneController&) = delete;
    GameSceneController& operator=(const GameSceneController&) = delete;
    ~GameSceneController();

    void OnSceneLoaded(const SceneChangeSignal& signal);
    void OnContinueFromGameOver(const ContinueAction& signal);
    void OnPlayerKilled(const PlayerKilledSignal& signal);
    void OnSkinsOpened(const OpenSkinsAction& signal);
    void OnSkinsClosed(const CloseSkinsAction& signal);
    // Sets the height of every camera entity, keeping its distance; an error line when there is none.
    void SetCamHeight(float height);

private:
    routines::Routine StartRoutine();
    void ResetGame();

    signals::SignalBus& _signalBus;
    const ReadonlyPlayerData& _playerState;
    GameContext& _gameContext;
    ecs::Group<GameEntity>& _cameras;
    MatchEnd& _matchEnd;
    routines::Scheduler& _scheduler;
    routines::RoutineHandle _startRoutine;
};

}  // namespace crowd
