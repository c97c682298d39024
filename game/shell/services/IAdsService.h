#pragma once

namespace crowd {

struct DoubleXpSignal;
struct LocalPlayerKilledSignal;
struct MatchFinishedSignal;
struct StartGameAction;

// The game's advertising: interstitials after match ends, and the rewarded video that doubles the
// experience of a match (answered with XpDoubledSignal or FailedToDoubleXpSignal).
class IAdsService {
public:
    virtual ~IAdsService() = default;

    virtual void OnPlayerKilled(const LocalPlayerKilledSignal& signal) = 0;
    virtual void OnMatchFinished(const MatchFinishedSignal& signal) = 0;
    virtual void OnGameStart(const StartGameAction& signal) = 0;
    virtual void OnDoubleXp(const DoubleXpSignal& signal) = 0;
};

}  // namespace crowd
