/*
 * Matches a completed quest against the skin list and fires one SkinUnlockedSignal for each
 * matching skin not yet owned. It does not write to the profile itself; it reads ownership through
 * a reference bound at construction, so the player state must exist by then and outlive this
 * object.
 */
#include "game/shell/profile/skins/QuestRewardController.h"

#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/profile/skins/PlayerCharViews.h"
#include "game/shell/signals/Signals.h"
#include "platform/signals/SignalBus.h"

namespace crowd {

QuestRewardController::QuestRewardController(PlayerCharViews& playerViews,
                                             PlayerStateController& playerStateController,
                                             signals::SignalBus& signalBus)
    : _playerViews(playerViews), _playerData(*playerStateController.PlayerState()), _signalBus(signalBus) {}

void QuestRewardController::OnQuestCompleted(const QuestCompletedSignal& signal) {
    const auto& views = _playerViews.PlayerViews();
    for (std::size_t skin = 0; skin < views.size(); ++skin) {
        const int skinId = static_cast<int>(skin);
        // Ownership is looked up again for each matching entry, so skins gained during an earlier
        // fire of this loop are taken into account.
        if (views[skin].IsRewardForQuest && views[skin].QuestId == signal.QuestId && !PlayerOwnsSkin(skinId))
            _signalBus.Fire(SkinUnlockedSignal{skinId});
    }
}

bool QuestRewardController::PlayerOwnsSkin(int skinId) const {
    for (int i = 0; i < _playerData.PlayerSkinsCount(); ++i) {
        if (_playerData.GetPlayerSkins(i) == skinId)
            return true;
    }
    return false;
}

}  // namespace crowd
