#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {
class FrameClock;
}

namespace sdk {

class PlacementAdvertising;

// What a placement offers once it is ready: an advertisement that can be shown.
class PlacementContent {
public:
    const std::string& placementId() const { return _placementId; }
    // False once the advertisement has been shown or the placement has nothing to offer any more.
    bool isShowableAdvertisement() const;
    // Shows the advertisement without waiting for its end; the game gets no result.
    void Show();

private:
    friend class PlacementAdvertising;
    PlacementContent(PlacementAdvertising& network, std::string placementId)
        : _network(network), _placementId(std::move(placementId)) {}

    PlacementAdvertising& _network;
    std::string _placementId;
};

// A stand-in for a placement-based advertising network. Nothing is fetched: once initialised, every
// placement has an advertisement ready unless it is withheld (as a network with nothing to offer
// would). A shown advertisement takes `showSeconds` of the engine clock, during which it is reported
// as showing and no placement is ready; each show is written to the console. Main thread only.
class PlacementAdvertising {
public:
    PlacementAdvertising(const engine::FrameClock& clock, float showSeconds);
    PlacementAdvertising(const PlacementAdvertising&) = delete;
    PlacementAdvertising& operator=(const PlacementAdvertising&) = delete;
    ~PlacementAdvertising();

    void Initialize(std::string gameId, bool testMode);
    bool isInitialized() const { return _initialized; }
    const std::string& gameId() const { return _gameId; }
    bool testMode() const { return _testMode; }

    bool IsReady(std::string_view placementId) const;
    // The content of a ready placement; nullptr when the placement is not ready.
    PlacementContent* GetPlacementContent(std::string_view placementId);
    bool isShowing() const;

    // The network has nothing (or something again) for the placement.
    void Withhold(std::string_view placementId, bool withheld = true);

private:
    friend class PlacementContent;
    void Show(const std::string& placementId);

    const engine::FrameClock& _clock;
    float _showSeconds;
    bool _initialized = false;
    std::string _gameId;
    bool _testMode = false;
    double _showingUntil = -1.0;
    std::set<std::string, std::less<>> _withheld;
    std::map<std::string, std::unique_ptr<PlacementContent>, std::less<>> _contents;
};

}  // namespace sdk
