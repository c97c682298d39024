/*
 * Searches the owned skins from the earliest gained; a result of 0 can also mean that skin 0
 * matched.
 */
#include "game/shell/profile/ReadonlyPlayerData.h"

#include <algorithm>

namespace crowd {

int ReadonlyPlayerData::FindPlayerSkin(const std::function<bool(int)>& predicate) const {
    const auto skin = std::find_if(_playerskins.begin(), _playerskins.end(), predicate);
    return skin != _playerskins.end() ? *skin : 0;
}

}  // namespace crowd
