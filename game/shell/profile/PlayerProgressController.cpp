/*
 * Turns the place of a finished match into points and announces the outcome as signals, without
 * writing to the profile. The profile is held through its read view; the new level and points
 * reach it when PlayerStateController handles LevelUpSignal and XpChangedSignal. The award and
 * both progress queries take their level from CheckedLevel, so a stored level outside the table
 * cannot index past it. The settings, the profile and the bus are held by reference and have to
 * outlive this object.
 */
#include "game/shell/profile/PlayerProgressController.h"

#include <algorithm>

#include "game/shell/logging/LogManager.h"
#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/profile/SaturatingAdd.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/signals/Signals.h"
#include "platform/signals/SignalBus.h"

namespace crowd {
namespace {

ILog& Log() {
    static ILog& log = LogManager::GetLogger("PlayerProgressController");
    return log;
}

}  // namespace

PlayerProgressController::PlayerProgressController(signals::SignalBus& signalBus,
                                                   const XpSettings& xpSettings,
                                                   PlayerStateController& playerStateController)
    : _xpSettings(xpSettings), _playerData(*playerStateController.PlayerState()), _signalBus(signalBus) {
    _signalBus.Subscribe(this, &PlayerProgressController::OnPlayerFinished);
}

PlayerProgressController::~PlayerProgressController() {
    _signalBus.Unsubscribe(this, &PlayerProgressController::OnPlayerFinished);
}

void PlayerProgressController::OnPlayerFinished(const PlayerLeaderboardPositionSignal& signal) {
    // Level and size are read before a signal is fired, so a handler that raises the level
    // meanwhile does not change the size subtracted below.
    const int level = CheckedLevel();
    const int need = XpOfLevel(level);
    int total = SaturatingAdd(_playerData.CurrentXp(), GetXpForPlace(signal.Position));
    if (total >= need) {
        if (level == static_cast<int>(_xpSettings.Xp.size())) {
            total = need;
        } else {
            // Points beyond the level carry over: with a size of 50, 45 points and first place
            // (20) make 65, which levels up and leaves 15. At the highest level the same award
            // stays at 50.
            _signalBus.Fire(LevelUpSignal{});
            total -= need;
        }
    }
    _signalBus.Fire(XpChangedSignal{total});
}

std::string PlayerProgressController::GetPlayerProgressString() const {
    return std::to_string(_playerData.CurrentXp()) + "/" + std::to_string(XpOfLevel(CheckedLevel()));
}

// A level of no points (which the settings loader refuses) shows as empty rather than as a
// division by zero.
float PlayerProgressController::GetPlayerProgress() const {
    const int levelXp = XpOfLevel(CheckedLevel());
    return levelXp > 0 ? static_cast<float>(_playerData.CurrentXp()) / static_cast<float>(levelXp) : 0.0f;
}

int PlayerProgressController::GetXpForPlace(int place) const {
    if (place < 1 || place > kPlaces) {
        const int nearest = std::clamp(place, 1, kPlaces);
        Log().ErrF("Place {0} is outside 1 to {1}; place {2} is counted", {place, kPlaces, nearest});
        place = nearest;
    }
    return _xp[static_cast<std::size_t>(place - 1)];
}

int PlayerProgressController::CheckedLevel() const {
    const int levels = static_cast<int>(_xpSettings.Xp.size());
    const int level = _playerData.Level();
    if (level >= 1 && level <= levels)
        return level;
    // The table needs at least one level, because clamp requires a lower bound that is not above
    // the upper one.
    const int nearest = std::clamp(level, 1, levels);
    Log().ErrF("Level {0} is outside the experience table of {1} levels; level {2} is counted",
               {level, levels, nearest});
    return nearest;
}

// Has no range check of its own; callers pass a level from CheckedLevel.
int PlayerProgressController::XpOfLevel(int level) const {
    return _xpSettings.Xp[static_cast<std::size_t>(level - 1)];
}

}  // namespace crowd
