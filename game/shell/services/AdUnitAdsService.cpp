/*
 * Turns match signals into advertising requests and shows. A game start requests both kinds of ad,
 * the local player's death or a finished match starts a delayed interstitial, and a request for
 * double experience plays the rewarded video if it has loaded. The interstitial is a new object
 * for each request, while the rewarded video is one object borrowed from the network for the
 * service's lifetime.
 */
#include "game/shell/services/AdUnitAdsService.h"

#include "game/shell/logging/LogManager.h"
#include "game/shell/signals/Signals.h"
#include "platform/routines/Scheduler.h"
#include "platform/sdk/AdUnitAdvertising.h"
#include "platform/signals/SignalBus.h"

namespace crowd {
namespace {

constexpr float kInterstitialDelaySeconds = 0.5f;

ILog& Log() {
    static ILog& log = LogManager::GetLogger("AdUnitAdsService");
    return log;
}

// An event handler that writes one information line naming the event.
std::function<void()> Note(const char* event) {
    // Captures the bare pointer, so the event text must outlive the handler; the callers here pass
    // string literals.
    return [event] { Log().Info(event); };
}

std::function<void(const std::string&)> NoteFailure(const char* event) {
    return [event](const std::string& message) { Log().InfoF("{0}: {1}", {event, message}); };
}

}  // namespace

AdUnitAdsService::AdUnitAdsService(signals::SignalBus& signalBus, sdk::AdUnitAdvertising& advertising,
                                   routines::Scheduler& scheduler, Settings settings)
    : _signalBus(signalBus),
      _advertising(advertising),
      _scheduler(scheduler),
      _settings(std::move(settings)),
      rewardBasedVideo(advertising.rewardedVideo()) {
    // Reads _settings because the settings parameter has already been moved from. The rewarded
    // video's handlers are added once here, since later requests reuse the same object.
    _advertising.Initialize(_settings.ApplicationId);
    rewardBasedVideo.OnAdLoaded.Add(Note("Rewarded video loaded"));
    rewardBasedVideo.OnAdFailedToLoad.Add(NoteFailure("Rewarded video failed to load"));
    rewardBasedVideo.OnAdOpening.Add(Note("Rewarded video opening"));
    rewardBasedVideo.OnAdStarted.Add(Note("Rewarded video started"));
    rewardBasedVideo.OnAdRewarded.Add([](const sdk::AdReward& reward) {
        Log().InfoF("Rewarded video rewarded {0} {1}", {reward.Amount, reward.Type});
    });
    rewardBasedVideo.OnAdClosed.Add(Note("Rewarded video closed"));
    rewardBasedVideo.OnAdLeavingApplication.Add(Note("Rewarded video leaving the application"));
}

AdUnitAdsService::~AdUnitAdsService() = default;

void AdUnitAdsService::OnPlayerKilled(const LocalPlayerKilledSignal&) {
    MatchOver();
}

void AdUnitAdsService::OnMatchFinished(const MatchFinishedSignal&) {
    MatchOver();
}

void AdUnitAdsService::OnGameStart(const StartGameAction&) {
    RequestInterstitial();
    RequestRewardBasedVideo();
}

void AdUnitAdsService::OnDoubleXp(const DoubleXpSignal&) {
    // Without a loaded video the request is answered with a failure at once; nothing is queued for
    // later.
    if (!rewardBasedVideo.IsLoaded()) {
        _signalBus.Fire(FailedToDoubleXpSignal{});
        return;
    }
    rewardBasedVideo.Show();
    _signalBus.Fire(XpDoubledSignal{});
}

void AdUnitAdsService::RequestInterstitial() {
    // The previous ad gets its Destroy call before its object is replaced. The new one needs
    // handlers of its own, added before LoadAd so that no early event is missed.
    if (interstitial)
        interstitial->Destroy();
    interstitial = std::make_unique<sdk::InterstitialAd>(_advertising, _settings.InterstitialUnitId);
    interstitial->OnAdLoaded.Add(Note("Interstitial loaded"));
    interstitial->OnAdFailedToLoad.Add(NoteFailure("Interstitial failed to load"));
    interstitial->OnAdOpening.Add(Note("Interstitial opening"));
    interstitial->OnAdClosed.Add(Note("Interstitial closed"));
    interstitial->OnAdLeavingApplication.Add(Note("Interstitial leaving the application"));
    interstitial->LoadAd(sdk::AdRequest{});
}

void AdUnitAdsService::RequestRewardBasedVideo() {
    rewardBasedVideo.LoadAd(sdk::AdRequest{}, _settings.RewardedVideoUnitId);
}

// Counted ends go back to 0 at every end, so every match end shows an interstitial.
void AdUnitAdsService::MatchOver() {
    _scheduler.Run(ShowInterstitial());
}

routines::Routine AdUnitAdsService::ShowInterstitial() {
    co_await routines::WaitSeconds(kInterstitialDelaySeconds);
    Log().Info(">>>> INTERSTITIAL");
    // Looked at after the wait, so an ad that finishes loading during the delay still counts. The
    // pointer is null until the first request.
    if (interstitial && interstitial->IsLoaded())
        interstitial->Show();
    else
        Log().Err("Interstitial not loaded");
}

}  // namespace crowd
