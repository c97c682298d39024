#pragma once

namespace signals {
class SignalBus;
}

namespace crowd {

class PlayerCharViews;
class PlayerStateController;
class ReadonlyPlayerData;
struct QuestCompletedSignal;

// Unlocks the skins that a completed quest rewards: every entry of the skin list that names the
// quest and that the player does not own yet, each once (the profile adds it inside the fire).
class QuestRewardController {
public:
    QuestRewardController(PlayerCharViews& playerViews, PlayerStateController& playerStateController,
                          signals::SignalBus& signalBus);

    void OnQuestCompleted(const QuestCompletedSignal& signal);

private:
    bool PlayerOwnsSkin(int skinId) const;

    PlayerCharViews& _playerViews;
    const ReadonlyPlayerData& _playerData;
    signals::SignalBus& _signalBus;
};

}  // namespace crowd
