#pragma once

#include <memory>
#include <string>

#include "platform/sdk/SdkEvent.h"

namespace sdk {

class AdUnitAdvertising;

// What a game asks of the network with each load; the stand-in needs nothing of it.
struct AdRequest {};

struct AdReward {
    double Amount = 0.0;
    std::string Type;
};

// One interstitial advertisement of an ad unit: loaded once, shown once. Loading completes at once
// (the stand-in fetches nothing); showing raises opening and closed at once, and the advertisement
// is spent. After Destroy nothing can be loaded or shown.
class InterstitialAd {
public:
    InterstitialAd(AdUnitAdvertising& network, std::string adUnitId);

    SdkEvent<> OnAdLoaded;
    SdkEvent<std::string> OnAdFailedToLoad;  // the network's message
    SdkEvent<> OnAdOpening;
    SdkEvent<> OnAdClosed;
    SdkEvent<> OnAdLeavingApplication;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return _loaded; }
    void Show();
    void Destroy();

private:
    AdUnitAdvertising& _network;
    std::string _adUnitId;
    bool _loaded = false;
    bool _destroyed = false;
};

// The network's one rewarded video. Loading completes at once; showing plays the whole video at
// once: opening, started, rewarded, closed.
class RewardedVideoAd {
public:
    SdkEvent<> OnAdLoaded;
    SdkEvent<std::string> OnAdFailedToLoad;
    SdkEvent<> OnAdOpening;
    SdkEvent<> OnAdStarted;
    SdkEvent<AdReward> OnAdRewarded;
    SdkEvent<> OnAdClosed;
    SdkEvent<> OnAdLeavingApplication;

    void LoadAd(const AdRequest& request, const std::string& adUnitId);
    bool IsLoaded() const { return _loaded; }
    void Show();

private:
    friend class AdUnitAdvertising;
    explicit RewardedVideoAd(AdUnitAdvertising& network) : _network(network) {}

    AdUnitAdvertising& _network;
    std::string _adUnitId;
    bool _loaded = false;
};

// A stand-in for an advertising network addressed by ad units. Before Initialize every load fails,
// as it does for an empty ad unit id; each advertisement shown is written to the console. Main
// thread only.
class AdUnitAdvertising {
public:
    AdUnitAdvertising();
    AdUnitAdvertising(const AdUnitAdvertising&) = delete;
    AdUnitAdvertising& operator=(const AdUnitAdvertising&) = delete;
    ~AdUnitAdvertising();

    void Initialize(std::string applicationId);
    bool isInitialized() const { return _initialized; }

    RewardedVideoAd& rewardedVideo() { return *_rewardedVideo; }

    // Empty when an ad unit can load; otherwise why it cannot.
    std::string LoadFault(const std::string& adUnitId) const;

private:
    bool _initialized = false;
    std::string _applicationId;
    std::unique_ptr<RewardedVideoAd> _rewardedVideo;
};

}  // namespace sdk
