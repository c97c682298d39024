/*
 * Counts match ends and answers requests for a rewarded video. A kill and a finished match both go
 * through MatchOver, whose shared counter decides when the interstitial coroutine is handed to the
 * scheduler. The double-experience and rent requests take a direct path instead: ShowRewardedVideo
 * runs inside the handler, and its result picks the signal fired before the handler returns.
 */
#include "game/shell/services/PlacementAdsService.h"

#include "game/shell/settings/Settings.h"
#include "game/shell/signals/Signals.h"
#include "platform/routines/Scheduler.h"
#include "platform/sdk/PlacementAdvertising.h"
#include "platform/signals/SignalBus.h"

namespace crowd {
namespace {

constexpr int kMatchEndsPerInterstitial = 2;
constexpr float kInterstitialDelaySeconds = 0.5f;

}  // namespace

PlacementAdsService::PlacementAdsService(const OtherSettings& settings, signals::SignalBus& signalBus,
                                         sdk::PlacementAdvertising& advertising,
                                         routines::Scheduler& scheduler)
    : _gameOverAdId(settings.GameOverPlacemendId),
      _rentPlayerAdId(settings.RendPlayerPlacemendId),
      _signalBus(signalBus),
      _advertising(advertising),
      _scheduler(scheduler) {
    _advertising.Initialize(settings.AdsGameId, settings.AdsTestMode);
}

void PlacementAdsService::OnPlayerKilled(const LocalPlayerKilledSignal&) {
    MatchOver();
}

void PlacementAdsService::OnMatchFinished(const MatchFinishedSignal&) {
    MatchOver();
}

void PlacementAdsService::OnGameStart(const StartGameAction&) {}

void PlacementAdsService::OnDoubleXp(const DoubleXpSignal&) {
    // The rent placement serves this request too, so both rewards depend on the same advertisement
    // being ready.
    if (ShowRewardedVideo())
        _signalBus.Fire(XpDoubledSignal{});
    else
        _signalBus.Fire(FailedToDoubleXpSignal{});
}

void PlacementAdsService::OnRentPlayer(const RentPlayerAction&) {
    if (ShowRewardedVideo())
        _signalBus.Fire(PlayerRentedSignal{});
    else
        _signalBus.Fire(FailedToRentSignal{});
}

void PlacementAdsService::MatchOver() {
    // The first end raises the counter to 1 and returns; the second raises it to 2 and goes on.
    if (++_counter < kMatchEndsPerInterstitial)
        return;
    // The count restarts before it is known whether an advertisement is ready, so a missed one is
    // not made up for at the next match end.
    _counter = 0;
    _scheduler.Run(ShowInterstitial());
}

routines::Routine PlacementAdsService::ShowInterstitial() {
    co_await routines::WaitSeconds(kInterstitialDelaySeconds);
    // Readiness is asked after the wait, so the answer is current when the content is fetched.
    if (!_advertising.IsReady(_gameOverAdId))
        co_return;
    sdk::PlacementContent* content = _advertising.GetPlacementContent(_gameOverAdId);
    if (content && content->isShowableAdvertisement())
        content->Show();
}

bool PlacementAdsService::ShowRewardedVideo() {
    if (!_advertising.IsReady(_rentPlayerAdId))
        return false;
    sdk::PlacementContent* content = _advertising.GetPlacementContent(_rentPlayerAdId);
    if (content && content->isShowableAdvertisement())
        content->Show();
    return true;
}

}  // namespace crowd
