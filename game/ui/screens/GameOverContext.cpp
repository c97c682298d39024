/*
 * Ranks the crowds when a match ends, fills the result rows, and steers the player out of the
 * screen by firing signals. OnGameResults stores the player's place and the decision to ask for a
 * rating; OnContinue and OnXpDoubled later act on those stored values, so the final scores have to
 * arrive before either of them. The handlers are connected in Activate and released in Deactivate,
 * while timed changes run as routines on the scheduler.
 */
#include "game/ui/screens/GameOverContext.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/shell/profile/PlayerProgressController.h"
#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/signals/PlayerData.h"
#include "game/ui/screens/NumberText.h"
#include "platform/routines/Scheduler.h"
#include "platform/signals/SignalBus.h"

namespace crowd {
namespace {

const engine::Color kOtherNameColor{1.0f, 1.0f, 1.0f, 1.0f};

// A living crowd ranks above a killed one with the same score. Wide enough for any score.
std::int64_t RankKey(const PlayerData& data) {
    return static_cast<std::int64_t>(data.Score) + (data.IsKilled ? 0 : 1);
}

}  // namespace

GameOverContext::GameOverContext(Contexts& /*contexts*/, signals::SignalBus& signalBus,
                                 const GeneralSettings& generalSettings,
                                 PlayerStateController& playerStateController, RateService& rateService,
                                 PlayerProgressController& playerProgressController,
                                 routines::Scheduler& scheduler)
    : leaderboardStatsProperty(std::make_shared<Rows>()),
      rateDialogProperty(std::make_shared<RateDialogContext>(signalBus, rateService)),
      _playerProgressController(playerProgressController),
      _playerData(*playerStateController.PlayerState()),
      _signalBus(signalBus),
      _scheduler(scheduler),
      _playerNameColor(generalSettings.PlayerNameColor) {
    // The rows must exist before the first ranking, since OnGameResults only overwrites rows that
    // are already there and never adds one.
    for (int row = 0; row < kRowCount; ++row)
        LeaderboardStats().Add(std::make_shared<LeaderboardContext>());
}

void GameOverContext::Activate() {
    RateDialog().Activate();
    _subscriptions =
        signals::Subscriptions{_signalBus.Connect(this, &GameOverContext::OnResetGame),
                               _signalBus.Connect(this, &GameOverContext::OnGameResults),
                               _signalBus.Connect(this, &GameOverContext::OnTimeOut),
                               _signalBus.Connect(this, &GameOverContext::OnContinue),
                               _signalBus.Connect(this, &GameOverContext::OnDoubleRewardAndContinue),
                               _signalBus.Connect(this, &GameOverContext::OnXpDoubled),
                               _signalBus.Connect(this, &GameOverContext::OnFailedToDoubleXp)};
}

void GameOverContext::Deactivate() {
    RateDialog().Deactivate();
    _subscriptions.EndAll();
}

// Runs at the end of every match, also when the player died and the screen stays closed. Crowds
// past the eighth place are ranked but have no row.
void GameOverContext::OnGameResults(const OnFinalScoreSignal& signal) {
    // Counted before the rating check at the end of this handler, so the fourth ranking itself
    // already satisfies kGamesBeforeRating.
    ++_gamesPlayed;
    std::vector<const PlayerData*> ranking;
    ranking.reserve(signal.PlayerData.size());
    // Sorting pointers leaves the signal's list untouched and moves no player data. They point
    // into the signal, so they must not be kept beyond this call.
    for (const PlayerData& data : signal.PlayerData)
        ranking.push_back(&data);
    // Highest key first; equal keys keep the order in which the signal listed them. With 12 points
    // each, a living crowd has key 13 and a killed one 12, so the living crowd comes first.
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const PlayerData* a, const PlayerData* b) { return RankKey(*a) > RankKey(*b); });

    for (std::size_t index = 0; index < ranking.size(); ++index) {
        const PlayerData& data = *ranking[index];
        if (index < LeaderboardStats().Count())
            FillRow(LeaderboardStats()[index], data);
        // Outside the row check on purpose: a player in ninth place has no row, yet the score and
        // place are still reported.
        if (data.IsPlayer) {
            // Places start at 1 while the index starts at 0, so index 2 becomes place 3, the last
            // one that can be asked to rate.
            _playerPos = static_cast<int>(index) + 1;
            _signalBus.Fire(MaxScoreSignal{data.Score});
            _signalBus.Fire(PlayerLeaderboardPositionSignal{_playerPos});
        }
    }

    // Read after the loop, because the place is only known once the player's entry has been
    // passed.
    const int xp = _playerProgressController.GetXpForPlace(_playerPos);
    RegularXp(std::to_string(xp));
    DoubledXp(std::to_string(2 * xp));
    // Decided once per ranking and kept until the next. An unrated player on the fourth ranking is
    // asked in place 3 but not in place 4.
    _shouldRate = !_playerData.HasRated() && _gamesPlayed >= kGamesBeforeRating && _playerPos <= kRatedPlaces;
}

void GameOverContext::FillRow(LeaderboardContext& row, const PlayerData& data) const {
    row.KillCount(CountText(data.Score));
    row.PlayerName(data.Name);
    row.IsAlive(!data.IsKilled);
    row.Color(data.IsPlayer ? _playerNameColor : kOtherNameColor);
}

void GameOverContext::OnTimeOut(const TimeOutSignal&) {
    IsActive(true);
    IsHidden(false);
    IsLeaderboardOpened(true);
}

void GameOverContext::OnContinue(const ContinueFromTimeoutAction&) {
    if (_shouldRate) {
        // Starting again from 0 means four more rankings must pass before another request.
        _gamesPlayed = 0;
        RateDialog().IsOpened(true);
        IsLeaderboardOpened(false);
        _signalBus.Fire(ShowRateDialogSignal{});
        // Leaves without firing ContinueAction or MatchFinishedSignal, so this handler does not
        // move the game on while the dialog is open.
        return;
    }
    _signalBus.Fire(ContinueAction{});
    _signalBus.Fire(MatchFinishedSignal{});
}

// The advertising service answers with XpDoubledSignal or FailedToDoubleXpSignal.
void GameOverContext::OnDoubleRewardAndContinue(const DoubleContinueAction&) {
    // Nothing is awarded yet; the extra experience waits for OnXpDoubled.
    _signalBus.Fire(DoubleXpSignal{});
}

// Reporting the place again awards its experience a second time.
void GameOverContext::OnXpDoubled(const XpDoubledSignal&) {
    // Uses the place stored by the latest ranking. If that place is worth 50, the second report
    // brings the total to the 100 shown in DoubledXp.
    _signalBus.Fire(PlayerLeaderboardPositionSignal{_playerPos});
    _signalBus.Fire(ContinueAction{});
}

// Only the latest failure's two seconds count: an earlier wait is cancelled.
void GameOverContext::OnFailedToDoubleXp(const FailedToDoubleXpSignal&) {
    ErrorVisible(true);
    // Must come before the handle is overwritten, or the older wait could no longer be stopped.
    // With failures at 0 and 1.5 seconds, it would hide the text at 2 seconds instead of 3.5.
    _scheduler.Cancel(_errorHandle);
    _errorHandle = _scheduler.Run(HideErrorAfterDelay());
}

// A plain delay: a second reset while one waits starts a second one, and both switch off.
void GameOverContext::OnResetGame(const ResetGameSignal&) {
    // The animation flag changes at once, while IsActive stays true for another half second so
    // that the closing can be seen.
    IsHidden(true);
    IsLeaderboardOpened(false);
    _scheduler.Run(SwitchOffAfterDelay());
}

routines::Routine GameOverContext::SwitchOffAfterDelay() {
    co_await routines::WaitSeconds(kHideDelaySeconds);
    IsActive(false);
}

routines::Routine GameOverContext::HideErrorAfterDelay() {
    co_await routines::WaitSeconds(kErrorSeconds);
    ErrorVisible(false);
}

}  // namespace crowd
