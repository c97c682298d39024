#pragma once

#include <functional>
#include <vector>

#include "game/ecs/Contexts.h"
#include "game/ecs/GameEventSystems.h"
#include "game/gameplay/systems/match/CollectFinalScoreSystem.h"
#include "game/gameplay/systems/match/CreateGameTimerSystem.h"
#include "game/gameplay/systems/match/DestroyGameOverComponentSystem.h"
#include "game/gameplay/systems/match/DestroyTimerSystem.h"
#include "game/gameplay/systems/match/GameTimerSystem.h"
#include "game/gameplay/systems/match/StopMovingSystem.h"
#include "game/gameplay/systems/spawn/DestroySpawnTimerOnGameOverSystem.h"
#include "game/shell/scenes/MatchEnd.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/signals/Signals.h"
#include "platform/signals/SignalBus.h"
#include "tests/game/shell/services/ServiceFakes.h"

namespace crowd::test_support {

// What the end of a match tells the rest of the game: the signals, the final-score rows (copied, as
// a keeping receiver must) and the clock values and game overs that listeners hear.
struct MatchEndRecorder : IGameTimerListener, IGameOverListener {
    void OnTimeOut(const TimeOutSignal&) { ++timeOuts; }
    void OnLocalPlayerKilled(const LocalPlayerKilledSignal&) { ++localPlayerKills; }
    void OnFinalScore(const OnFinalScoreSignal& signal) {
        finalScores.emplace_back(signal.PlayerData.begin(), signal.PlayerData.end());
        finalScoreStorage.push_back(signal.PlayerData.data());
    }
    void OnGameTimer(GameEntity*, float TimeLeft) override { timerValues.push_back(TimeLeft); }
    void OnGameOver(GameEntity*) override { ++gameOversHeard; }

    int timeOuts = 0;
    int localPlayerKills = 0;
    std::vector<std::vector<PlayerData>> finalScores;
    std::vector<const PlayerData*> finalScoreStorage;
    std::vector<float> timerValues;
    int gameOversHeard = 0;
};

// The shell's answer to a leader's death, reduced to what the match end needs: the player's death
// ends the running match and tells the game, once.
struct PlayerDeathHandler {
    PlayerDeathHandler(signals::SignalBus& bus, MatchEnd& matchEnd) : bus(bus), matchEnd(matchEnd) {}
    void OnPlayerKilled(const PlayerKilledSignal& signal) {
        if (signal.IsLocalPlayer && matchEnd.TryEnd())
            bus.Fire(LocalPlayerKilledSignal{});
    }
    signals::SignalBus& bus;
    MatchEnd& matchEnd;
};

// Members 1 to 6, 48 and 50 of the system list on contexts of their own, with listeners on the clock
// and on the game over. Pass() runs them in list order with one frame of `frame` seconds, calling
// `atCrowdRules` where the crowd rules run (where a kill happens), then the cleanup step.
class MatchClock {
public:
    explicit MatchClock(float matchSeconds = 3.0f)
        : settings{.MatchTimeSeconds = matchSeconds, .PlayerCount = 2} {
        bus.Declare<TimeOutSignal>();
        bus.Declare<OnFinalScoreSignal>();
        bus.Declare<PlayerKilledSignal>();
        bus.Declare<LocalPlayerKilledSignal>();
        bus.Subscribe(&recorder, &MatchEndRecorder::OnTimeOut);
        bus.Subscribe(&recorder, &MatchEndRecorder::OnFinalScore);
        bus.Subscribe(&recorder, &MatchEndRecorder::OnLocalPlayerKilled);
        bus.Subscribe(&deathHandler, &PlayerDeathHandler::OnPlayerKilled);
        GameEntity* listeners = game.CreateEntity();
        listeners->AddGameTimerListener(&recorder);
        listeners->AddGameOverListener(&recorder);
    }

    void Pass(float frame, const std::function<void()>& atCrowdRules = {}) {
        time.Advance(frame);
        for (ecs::IExecuteSystem* system :
             std::vector<ecs::IExecuteSystem*>{&createGameTimer, &gameTimer, &stopMoving, &destroySpawnTimer,
                                               &destroyTimer, &collectFinalScore})
            system->Execute();
        if (atCrowdRules)
            atCrowdRules();
        for (ecs::IExecuteSystem* system : std::vector<ecs::IExecuteSystem*>{&eventSystems, &destroyGameOver})
            system->Execute();
        gameTimer.Cleanup();
    }

    // The player's leader is killed by the crowd rules (which fire this for every killed leader).
    void KillPlayer() { bus.Fire(PlayerKilledSignal{"Hero", true, "Bot", false}); }

    GameEntity* Timer() { return game.GetGroup(GameMatcher::GameTimer()).GetSingleEntity(); }
    int Count(const ecs::Matcher& matcher) { return game.GetGroup(matcher).count(); }

    Contexts contexts;
    GameContext& game = contexts.game();
    GeneralSettings settings;
    FakeTimeService time;
    signals::SignalBus bus;
    MatchEndRecorder recorder;
    MatchEnd matchEnd{game};
    PlayerDeathHandler deathHandler{bus, matchEnd};

    CreateGameTimerSystem createGameTimer{contexts, settings};
    GameTimerSystem gameTimer{contexts, time, bus, matchEnd};
    StopMovingSystem stopMoving{contexts};
    DestroySpawnTimerOnGameOverSystem destroySpawnTimer{contexts};
    DestroyTimerSystem destroyTimer{contexts};
    CollectFinalScoreSystem collectFinalScore{contexts, settings, bus};
    GameEventSystems eventSystems{contexts};
    DestroyGameOverComponentSystem destroyGameOver{contexts};
};

}  // namespace crowd::test_support
