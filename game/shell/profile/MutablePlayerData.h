#pragma once

#include <string>
#include <vector>

#include "game/shell/profile/ReadonlyPlayerData.h"

namespace crowd {

// The profile with the writers the profile's owner uses. Each Set... stores the value and then
// raises the matching change event with it, also when the value did not change; SetHasRated
// raises nothing.
class MutablePlayerData final : public ReadonlyPlayerData {
public:
    void SetName(std::string name);
    void SetMaxScore(int maxScore);
    void SetHasRated(bool hasRated);
    void SetCurrentSkin(int currentSkin);
    void SetCoins(int coins);
    void SetLevel(int level);
    void SetCurrentXp(int currentXp);

    // The owned-skin list itself, to which the owner appends.
    std::vector<int>& PlayerSkins() { return _playerskins; }
};

}  // namespace crowd
