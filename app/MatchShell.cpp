/*
 * Drives a match by setting flags on game entities for other systems to act on, and learns of its
 * end through the bus. A reset has to be requested before StartMatch, which raises the start flags
 * and then announces the start.
 */
#include "app/MatchShell.h"

#include <algorithm>

#include "game/shell/signals/Signals.h"
#include "platform/signals/SignalBus.h"

namespace crowd {

MatchShell::MatchShell(Contexts& contexts, signals::SignalBus& signalBus, MatchEnd& matchEnd)
    : _game(contexts.game()), _signalBus(signalBus), _matchEnd(matchEnd) {
    _signalBus.Declare<StartGameSignal>();
    _signalBus.Subscribe(this, &MatchShell::OnPlayerKilled);
    _signalBus.Subscribe(this, &MatchShell::OnFinalScore);
}

MatchShell::~MatchShell() {
    _signalBus.Unsubscribe(this, &MatchShell::OnPlayerKilled);
    _signalBus.Unsubscribe(this, &MatchShell::OnFinalScore);
}

void MatchShell::RequestReset() {
    _game.CreateEntity()->isResetGame(true);
}

void MatchShell::StartMatch() {
    // Cleared before the signal is fired, so the last match's result is not taken for this one's.
    _matchOver = false;
    _game.isStartGame(true);
    _game.CreateEntity()->isUpdateBotViews(true);
    _signalBus.Fire(StartGameSignal{});  // the game's input map goes live
}

void MatchShell::OnPlayerKilled(const PlayerKilledSignal& signal) {
    // The player's death ends the match unless the time ran out first.
    if (signal.IsLocalPlayer && _matchEnd.TryEnd())
        _signalBus.Fire(LocalPlayerKilledSignal{});
}

void MatchShell::OnFinalScore(const OnFinalScoreSignal& signal) {
    _ranking.assign(signal.PlayerData.begin(), signal.PlayerData.end());
    std::stable_sort(_ranking.begin(), _ranking.end(),
                     [](const PlayerData& a, const PlayerData& b) { return a.Score > b.Score; });
    _matchOver = true;
}

}  // namespace crowd
