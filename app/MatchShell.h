#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "game/gameplay/systems/match/MatchEnd.h"
#include "game/shell/signals/PlayerData.h"

namespace signals {
class SignalBus;
}

namespace crowd {

struct OnFinalScoreSignal;
struct PlayerKilledSignal;

// What the game's shell does around a match, until its own controllers exist: it asks for the
// match to be set up and starts it as the menu does, ends the match when the player's leader is
// killed, and keeps the final ranking. It listens to the bus from its construction until it goes.
class MatchShell {
public:
    // `matchEnd` is the one the match clock ends the match through.
    MatchShell(Contexts& contexts, signals::SignalBus& signalBus, MatchEnd& matchEnd);
    MatchShell(const MatchShell&) = delete;
    MatchShell& operator=(const MatchShell&) = delete;
    ~MatchShell();

    // Asks the runner to set a new match up (reset the characters, place the crowds).
    void RequestReset();
    // Starts the match that was set up: the bots start and take their skins, and the start is
    // announced (the player's stick takes over).
    void StartMatch();

    // True once the final scores of the match started last have come.
    bool matchOver() const { return _matchOver; }
    // The crowds of the last finished match, best first (most followers; equal scores keep the
    // order of the rows).
    const std::vector<PlayerData>& ranking() const { return _ranking; }

    void OnPlayerKilled(const PlayerKilledSignal& signal);
    void OnFinalScore(const OnFinalScoreSignal& signal);

private:
    GameContext& _game;
    signals::SignalBus& _signalBus;
    MatchEnd& _matchEnd;
    bool _matchOver = false;
    std::vector<PlayerData> _ranking;
};

}  // namespace crowd
