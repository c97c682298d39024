/*
 * Keeps its counts and the latest ranking purely from bus signals, and the header's queries, such
 * as running(), are derived from those counts. The bus holds this object's handlers from the
 * constructor to the destructor.
 */
#include "app/MatchProgress.h"

#include <algorithm>

#include "game/shell/signals/Signals.h"
#include "platform/signals/SignalBus.h"

namespace crowd {

MatchProgress::MatchProgress(signals::SignalBus& signalBus) : _signalBus(signalBus) {
    _signalBus.Subscribe(this, &MatchProgress::OnStartGame);
    _signalBus.Subscribe(this, &MatchProgress::OnFinalScore);
    _signalBus.Subscribe(this, &MatchProgress::OnContinue);
}

MatchProgress::~MatchProgress() {
    _signalBus.Unsubscribe(this, &MatchProgress::OnStartGame);
    _signalBus.Unsubscribe(this, &MatchProgress::OnFinalScore);
    _signalBus.Unsubscribe(this, &MatchProgress::OnContinue);
}

void MatchProgress::OnStartGame(const StartGameSignal&) {
    ++_started;
}

void MatchProgress::OnFinalScore(const OnFinalScoreSignal& signal) {
    _ranking.assign(signal.PlayerData.begin(), signal.PlayerData.end());
    // The sort must be stable, or crowds with equal scores could swap rows.
    std::stable_sort(_ranking.begin(), _ranking.end(),
                     [](const PlayerData& a, const PlayerData& b) { return a.Score > b.Score; });
    ++_finished;
}

// A continue counts once per finished match (the killed screen and the rate dialog both continue).
void MatchProgress::OnContinue(const ContinueAction&) {
    // With one match finished, the first continue moves _left from 0 to 1 and a second gives
    // min(2, 1), still 1.
    _left = std::min(_left + 1, _finished);
}

}  // namespace crowd
