/*
 * Simulates shows by time: a show only records the clock time at which it ends, and readiness is
 * worked out from that on each query. Content objects hold just a placement id and pass their
 * calls back to the network object, which keeps the state. One end time serves all placements, so
 * a running show makes every one of them unready.
 */
#include "platform/sdk/PlacementAdvertising.h"

#include <array>
#include <cstdio>

#include "platform/engine/Console.h"
#include "platform/engine/FrameClock.h"

namespace sdk {
namespace {

// The %g format drops trailing zeros: 5.0 gives "5" and 2.5 gives "2.5".
std::string Seconds(float seconds) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%g", double(seconds));
    return text.data();
}

}  // namespace

bool PlacementContent::isShowableAdvertisement() const {
    return _network.IsReady(_placementId);
}

void PlacementContent::Show() {
    _network.Show(_placementId);
}

PlacementAdvertising::PlacementAdvertising(const engine::FrameClock& clock, float showSeconds)
    : _clock(clock), _showSeconds(showSeconds) {}

PlacementAdvertising::~PlacementAdvertising() = default;

void PlacementAdvertising::Initialize(std::string gameId, bool testMode) {
    _initialized = true;
    _gameId = std::move(gameId);
    _testMode = testMode;
    engine::Console::Info("Advertising initialised for game '" + _gameId + "'" +
                          (_testMode ? " in test mode" : ""));
}

bool PlacementAdvertising::IsReady(std::string_view placementId) const {
    return _initialized && !isShowing() && !_withheld.contains(placementId);
}

PlacementContent* PlacementAdvertising::GetPlacementContent(std::string_view placementId) {
    if (!IsReady(placementId))
        return nullptr;
    // Content is made on first request and kept, so later requests for the same placement return
    // the same pointer, valid for as long as this object lives.
    auto found = _contents.find(placementId);
    if (found == _contents.end()) {
        std::string id(placementId);
        found =
            _contents.emplace(id, std::unique_ptr<PlacementContent>(new PlacementContent(*this, id))).first;
    }
    return found->second.get();
}

bool PlacementAdvertising::isShowing() const {
    // The end itself is excluded: a 5 second show begun at 10 is showing at 14.9 and over at 15.
    return _clock.time() < _showingUntil;
}

// Withholding twice or releasing a placement that is not withheld changes nothing, and a show
// already running is not cut short.
void PlacementAdvertising::Withhold(std::string_view placementId, bool withheld) {
    if (withheld)
        _withheld.emplace(placementId);
    else if (const auto found = _withheld.find(placementId); found != _withheld.end())
        _withheld.erase(found);
}

void PlacementAdvertising::Show(const std::string& placementId) {
    // Checked again because a caller may have kept the content since it was ready. This also stops
    // a second show from moving the end time of a running one.
    if (!IsReady(placementId)) {
        engine::Console::Error("Advertisement '" + placementId + "' cannot be shown: it is not ready");
        return;
    }
    _showingUntil = double(_clock.time()) + _showSeconds;
    engine::Console::Info("Advertisement '" + placementId + "' shows for " + Seconds(_showSeconds) + " s" +
                          (_testMode ? " (test advertisement)" : ""));
}

}  // namespace sdk
