#pragma once

#include <array>
#include <string>

namespace signals {
class SignalBus;
}

namespace crowd {

class PlayerStateController;
class ReadonlyPlayerData;
struct PlayerLeaderboardPositionSignal;
struct XpSettings;

// Experience and levels. Each finished match awards the points of the player's place; points fill
// levels whose sizes are the settings' `Xp` (entry L - 1 completes level L). An award raises the
// level at most once, and at the highest level the points stay at its size. A place outside 1 to 8 or
// a profile level outside the table is taken as the nearest one there, with an error line. It
// listens to PlayerLeaderboardPositionSignal while it lives.
class PlayerProgressController {
public:
    static constexpr int kPlaces = 8;

    PlayerProgressController(signals::SignalBus& signalBus, const XpSettings& xpSettings,
                             PlayerStateController& playerStateController);
    PlayerProgressController(const PlayerProgressController&) = delete;
    PlayerProgressController& operator=(const PlayerProgressController&) = delete;
    ~PlayerProgressController();

    void OnPlayerFinished(const PlayerLeaderboardPositionSignal& signal);

    // "<points>/<points of the level>".
    std::string GetPlayerProgressString() const;
    // The points as a share of the level's size; 0 for a level of no points.
    float GetPlayerProgress() const;
    // The points of a place, from 1.
    int GetXpForPlace(int place) const;

private:
    // The profile's level, held within the table.
    int CheckedLevel() const;
    int XpOfLevel(int level) const;

    const XpSettings& _xpSettings;
    const ReadonlyPlayerData& _playerData;
    static constexpr std::array<int, kPlaces> _xp{20, 10, 5, 2, 2, 1, 1, 1};
    signals::SignalBus& _signalBus;
};

}  // namespace crowd
