#include "platform/sdk/AdUnitAdvertising.h"

#include "platform/engine/Console.h"

namespace sdk {

InterstitialAd::InterstitialAd(AdUnitAdvertising& network, std::string adUnitId)
    : _network(network), _adUnitId(std::move(adUnitId)) {}

void InterstitialAd::LoadAd(const AdRequest&) {
    const std::string fault = _destroyed ? "the advertisement was destroyed" : _network.LoadFault(_adUnitId);
    _loaded = fault.empty();
    if (_loaded)
        OnAdLoaded.Raise();
    else
        OnAdFailedToLoad.Raise(fault);
}

void InterstitialAd::Show() {
    if (!_loaded) {
        engine::Console::Error("Interstitial '" + _adUnitId + "' cannot be shown: it is not loaded");
        return;
    }
    _loaded = false;
    engine::Console::Info("Interstitial '" + _adUnitId + "' shown");
    OnAdOpening.Raise();
    OnAdClosed.Raise();
}

void InterstitialAd::Destroy() {
    _destroyed = true;
    _loaded = false;
}

void RewardedVideoAd::LoadAd(const AdRequest&, const std::string& adUnitId) {
    const std::string fault = _network.LoadFault(adUnitId);
    _adUnitId = adUnitId;
    _loaded = fault.empty();
    if (_loaded)
        OnAdLoaded.Raise();
    else
        OnAdFailedToLoad.Raise(fault);
}

void RewardedVideoAd::Show() {
    if (!_loaded) {
        engine::Console::Error("Rewarded video cannot be shown: it is not loaded");
        return;
    }
    _loaded = false;
    engine::Console::Info("Rewarded video '" + _adUnitId + "' shown");
    OnAdOpening.Raise();
    OnAdStarted.Raise();
    OnAdRewarded.Raise(AdReward{1.0, "reward"});
    OnAdClosed.Raise();
}

AdUnitAdvertising::AdUnitAdvertising() : _rewardedVideo(new RewardedVideoAd(*this)) {}

AdUnitAdvertising::~AdUnitAdvertising() = default;

void AdUnitAdvertising::Initialize(std::string applicationId) {
    _initialized = true;
    _applicationId = std::move(applicationId);
    engine::Console::Info("Ad-unit advertising initialised for application '" + _applicationId + "'");
}

std::string AdUnitAdvertising::LoadFault(const std::string& adUnitId) const {
    if (!isInitialized())
        return "the network is not initialised";
    if (adUnitId.empty())
        return "no ad unit id";
    return {};
}

}  // namespace sdk
