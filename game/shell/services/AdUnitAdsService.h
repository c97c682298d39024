#pragma once

#include <memory>
#include <string>

#include "game/shell/services/IAdsService.h"
#include "platform/routines/Routine.h"

namespace routines {
class Scheduler;
}

namespace sdk {
class AdUnitAdvertising;
class InterstitialAd;
class RewardedVideoAd;
}  // namespace sdk

namespace signals {
class SignalBus;
}

namespace crowd {

// Advertising over a network addressed by ad units, which the game can use in place of the placement
// network (nothing binds it). It requests an interstitial and the rewarded video when a match
// starts and shows the interstitial half a second after every match end; every event of the network
// is written as an information line. Owned through std::shared_ptr: a waiting interstitial keeps the
// service alive.
class AdUnitAdsService final : public IAdsService, public std::enable_shared_from_this<AdUnitAdsService> {
public:
    // The service's identifiers at the network.
    struct Settings {
        std::string ApplicationId;
        std::string InterstitialUnitId;
        std::string RewardedVideoUnitId;
    };

    AdUnitAdsService(signals::SignalBus& signalBus, sdk::AdUnitAdvertising& advertising,
                     routines::Scheduler& scheduler, Settings settings);
    ~AdUnitAdsService() override;

    void OnPlayerKilled(const LocalPlayerKilledSignal& signal) override;
    void OnMatchFinished(const MatchFinishedSignal& signal) override;
    void OnGameStart(const StartGameAction& signal) override;
    void OnDoubleXp(const DoubleXpSignal& signal) override;

    void RequestInterstitial();
    void RequestRewardBasedVideo();

private:
    void MatchOver();
    routines::Routine ShowInterstitial();

    signals::SignalBus& _signalBus;
    sdk::AdUnitAdvertising& _advertising;
    routines::Scheduler& _scheduler;
    Settings _settings;
    std::unique_ptr<sdk::InterstitialAd> interstitial;
    sdk::RewardedVideoAd& rewardBasedVideo;
};

}  // namespace crowd
