#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/ecs/Contexts.h"
#include "game/shell/signals/PlayerData.h"

namespace signals {
class SignalBus;
}

namespace crowd {

struct PlayerKilledSignal;

// What a person watching a headless match wants to see: the crowds with their live follower counts
// every few seconds of match time, each kill as it happens, and the final ranking. Names come from
// outside (the profile, the names resource) and are printed without their control characters.
class MatchPrinter {
public:
    static constexpr float kCrowdsInterval = 10.0f;  // match seconds between two lines of crowds

    MatchPrinter(Contexts& contexts, signals::SignalBus& signalBus, std::ostream& out);
    MatchPrinter(const MatchPrinter&) = delete;
    MatchPrinter& operator=(const MatchPrinter&) = delete;
    ~MatchPrinter();

    // `count`: the run's matches; none when it plays on until the player quits.
    void BeginMatch(int number, std::optional<int> count);
    // Called every frame with the seconds the match has run.
    void Update(float matchSeconds);
    void PrintRanking(const std::vector<PlayerData>& ranking);

    void OnPlayerKilled(const PlayerKilledSignal& signal);

private:
    void PrintCrowds(float matchSeconds);

    ecs::Group<GameEntity>& _leaders;
    signals::SignalBus& _signalBus;
    std::ostream& _out;
    float _nextCrowdsAt = 0.0f;
    std::vector<GameEntity*> _leaderList;
};

}  // namespace crowd
