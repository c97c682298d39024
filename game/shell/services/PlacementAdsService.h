#pragma once

#include <memory>
#include <string>

#include "game/shell/services/IAdsService.h"
#include "platform/routines/Routine.h"

namespace routines {
class Scheduler;
}

namespace sdk {
class PlacementAdvertising;
}

namespace signals {
class SignalBus;
}

namespace crowd {

struct OtherSettings;
struct RentPlayerAction;

// Advertising over a placement-based network. Every second counted match end (the player's death, a
// results screen left without the rate dialog) shows the interstitial placement half a second later,
// if the network has it ready; the rewarded video is shown and answered at once, without waiting for
// its end. Owned through std::shared_ptr: a waiting interstitial keeps the service alive.
class PlacementAdsService final : public IAdsService,
                                  public std::enable_shared_from_this<PlacementAdsService> {
public:
    // Initialises the network with the settings' game id and test mode.
    PlacementAdsService(const OtherSettings& settings, signals::SignalBus& signalBus,
                        sdk::PlacementAdvertising& advertising, routines::Scheduler& scheduler);

    void OnPlayerKilled(const LocalPlayerKilledSignal& signal) override;
    void OnMatchFinished(const MatchFinishedSignal& signal) override;
    void OnGameStart(const StartGameAction& signal) override;
    void OnDoubleXp(const DoubleXpSignal& signal) override;
    // The same video for renting a player, answered with PlayerRentedSignal or FailedToRentSignal.
    void OnRentPlayer(const RentPlayerAction& signal);

private:
    void MatchOver();
    routines::Routine ShowInterstitial();
    // Shows the rewarded placement when it is ready; false when it is not.
    bool ShowRewardedVideo();

    std::string _gameOverAdId;
    std::string _rentPlayerAdId;
    signals::SignalBus& _signalBus;
    sdk::PlacementAdvertising& _advertising;
    routines::Scheduler& _scheduler;
    int _counter = 0;
};

}  // namespace crowd
