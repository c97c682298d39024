#pragma once

#include <memory>

#include "game/shell/profile/MutablePlayerData.h"
#include "game/shell/profile/SaveLoadController.h"
#include "game/shell/signals/Signals.h"

namespace crowd {

// Owner of the player profile. It loads the profile when it is made (a level of 0 becomes 1, an
// empty skin list gets skin 0, and the profile is saved at once), applies the profile signals, saves
// the whole profile after each change (after the change event, so listeners run while the file still
// holds the old state) and hands the profile out as its read view. Wearing a skin the player does
// not own is refused with an error line. The container binds each signal
// to its handler; the controller subscribes to nothing itself.
class PlayerStateController {
public:
    explicit PlayerStateController(std::shared_ptr<SaveLoadController> saveLoadController);

    // The one profile object of the run; it is never replaced.
    ReadonlyPlayerData* PlayerState() const { return _playerState.get(); }

    void OnPlayerCreated(const PlayerCreatedSignal& signal);
    void OnMaxScore(const MaxScoreSignal& signal);  // keeps only a strictly higher score
    void OnGameRated(const GameRatedSignal& signal);
    void OnPlayerViewApplied(const SetPlayerSkinSignal& signal);
    void OnSkinUnlocked(const SkinUnlockedSignal& signal);
    void OnLevelUp(const LevelUpSignal& signal);
    void OnXpChanged(const XpChangedSignal& signal);

private:
    void InitPlayerState();
    bool Owns(int skin) const;
    void Save();

    std::shared_ptr<SaveLoadController> _saveLoadController;
    std::unique_ptr<MutablePlayerData> _playerState;
};

}  // namespace crowd
