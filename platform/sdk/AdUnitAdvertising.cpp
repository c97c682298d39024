/*
 * Plays out advertisement loads and shows with no delay: each call raises its events before it
 * returns. Both advertisement types ask the shared network object for a fault text, and an empty
 * text lets the load succeed. A successful load allows one show, which uses it up. Initialize has
 * to run before a load can succeed.
 */
#include "platform/sdk/AdUnitAdvertising.h"

#include "platform/engine/Console.h"

namespace sdk {
namespace {

// Ends a load: an empty fault loads the advertisement, any other is the network's message.
template <class Ad>
void FinishLoad(Ad& ad, const std::string& fault, bool& loaded) {
    // Set before the event goes out, so a handler of OnAdLoaded can call Show at once. A failed
    // load also clears the result of an earlier successful one.
    loaded = fault.empty();
    if (loaded)
        ad.OnAdLoaded.Raise();
    else
        ad.OnAdFailedToLoad.Raise(fault);
}

}  // namespace

InterstitialAd::InterstitialAd(AdUnitAdvertising& network, std::string adUnitId)
    : _network(network), _adUnitId(std::move(adUnitId)) {}

void InterstitialAd::LoadAd(const AdRequest&) {
    FinishLoad(*this, _destroyed ? "the advertisement was destroyed" : _network.LoadFault(_adUnitId),
               _loaded);
}

void InterstitialAd::Show() {
    if (!_loaded) {
        engine::Console::Error("Interstitial '" + _adUnitId + "' cannot be shown: it is not loaded");
        return;
    }
    // Cleared before the events, so that when a handler of OnAdClosed loads the next
    // advertisement, its loaded state is still set after this call returns.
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
    _adUnitId = adUnitId;
    FinishLoad(*this, _network.LoadFault(adUnitId), _loaded);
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

// Uses new because the constructor is private to this friend class, where std::make_unique cannot
// reach it.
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
