/*
 * Setters that store a value and then, except for the rated flag, raise its change event. Handlers
 * therefore run after the store, and they run even when the new value equals the old.
 */
#include "game/shell/profile/MutablePlayerData.h"

namespace crowd {

void MutablePlayerData::SetName(std::string name) {
    Name(std::move(name));
    // The parameter has been moved from, so the event passes the stored name.
    OnNameChanged.Raise(Name());
}

void MutablePlayerData::SetMaxScore(int maxScore) {
    MaxScore(maxScore);
    OnMaxScoreChanged.Raise(maxScore);
}

void MutablePlayerData::SetHasRated(bool hasRated) {
    HasRated(hasRated);
}

void MutablePlayerData::SetCurrentSkin(int currentSkin) {
    CurrentSkin(currentSkin);
    OnCurrentSkinChanged.Raise(currentSkin);
}

void MutablePlayerData::SetCoins(int coins) {
    Coins(coins);
    OnCoinsChanged.Raise(coins);
}

void MutablePlayerData::SetLevel(int level) {
    Level(level);
    OnLevelChanged.Raise(level);
}

void MutablePlayerData::SetCurrentXp(int currentXp) {
    CurrentXp(currentXp);
    OnCurrentXpChanged.Raise(currentXp);
}

}  // namespace crowd
