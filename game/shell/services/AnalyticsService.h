#pragma once

namespace sdk {
class Analytics;
}

namespace crowd {

struct MaxScoreSignal;
struct PlayerCreatedSignal;
struct StartGameAction;

// Sends the game's three analytics events: "PlayerCreated" with the player's "name", "GameStarted"
// with "val" 1 at every press of the start button, and "PlayerScore" with the "count" of every
// match's final score. It starts the SDK's dependency check when it is made; a failed check writes
// one error line (from the SDK's worker thread), and events are sent in any case.
class AnalyticsService {
public:
    explicit AnalyticsService(sdk::Analytics& analytics);

    void OnPlayerCreated(const PlayerCreatedSignal& signal);
    void OnGameStarted(const StartGameAction& signal);
    void OnMaxScore(const MaxScoreSignal& signal);

private:
    sdk::Analytics& _analytics;
};

}  // namespace crowd
