#pragma once

#include <vector>

#include "game/shell/signals/PlayerData.h"

namespace signals {
class SignalBus;
}

namespace crowd {

struct ContinueAction;
struct OnFinalScoreSignal;
struct StartGameSignal;

// Follows the matches as the game plays them: each start, each end with its final scores, and each
// continue from the end screens. It listens to the bus while it lives.
class MatchProgress {
public:
    explicit MatchProgress(signals::SignalBus& signalBus);
    MatchProgress(const MatchProgress&) = delete;
    MatchProgress& operator=(const MatchProgress&) = delete;
    ~MatchProgress();

    int started() const { return _started; }
    int finished() const { return _finished; }
    // The continues from the end screens of a finished match.
    int left() const { return _left; }
    bool running() const { return _started > _finished; }
    // The crowds of the last finished match, best first (most followers; equal scores keep the
    // order of the rows).
    const std::vector<PlayerData>& ranking() const { return _ranking; }

    void OnStartGame(const StartGameSignal& signal);
    void OnFinalScore(const OnFinalScoreSignal& signal);
    void OnContinue(const ContinueAction& signal);

private:
    signals::SignalBus& _signalBus;
    int _started = 0;
    int _finished = 0;
    int _left = 0;
    std::vector<PlayerData> _ranking;
};

}  // namespace crowd
