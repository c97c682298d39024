/*
 * Applies each profile signal to the one profile in memory and then writes the whole profile
 * through the save controller. The constructor loads and repairs the profile first, so the pointer
 * is set before a handler or PlayerState() can be called, and the handlers use it unchecked.
 * Signals that change nothing, such as a lower score or a skin the player does not own, return
 * before the save.
 */
#include "game/shell/profile/PlayerStateController.h"

#include <algorithm>

#include "game/shell/logging/LogManager.h"
#include "game/shell/profile/SaturatingAdd.h"

namespace crowd {
namespace {

ILog& Log() {
    static ILog& log = LogManager::GetLogger("PlayerStateController");
    return log;
}

}  // namespace

PlayerStateController::PlayerStateController(std::shared_ptr<SaveLoadController> saveLoadController)
    : _saveLoadController(std::move(saveLoadController)) {
    InitPlayerState();
}

void PlayerStateController::InitPlayerState() {
    _playerState = _saveLoadController->LoadPlayerState();
    if (!_playerState)
        _playerState = std::make_unique<MutablePlayerData>();
    // Levels count from 1 in the experience table, so 0 would have no entry. This repair and the
    // next run for a loaded profile as well as a new one.
    if (_playerState->Level() == 0)
        _playerState->SetLevel(1);
    if (_playerState->PlayerSkins().empty())
        _playerState->PlayerSkins().push_back(0);  // the first skin is owned from the start
    Save();
}

void PlayerStateController::OnPlayerCreated(const PlayerCreatedSignal& signal) {
    _playerState->SetName(signal.Name);
    Save();
}

void PlayerStateController::OnMaxScore(const MaxScoreSignal& signal) {
    // An equal score also stops here, so it raises no change event and writes no file.
    if (signal.Score <= _playerState->MaxScore())
        return;
    _playerState->SetMaxScore(signal.Score);
    Save();
}

void PlayerStateController::OnGameRated(const GameRatedSignal&) {
    _playerState->SetHasRated(true);
    Save();
}

void PlayerStateController::OnPlayerViewApplied(const SetPlayerSkinSignal& signal) {
    if (!Owns(signal.ViewIndex)) {
        Log().ErrF("Skin {0} is not owned; the worn skin stays {1}",
                   {signal.ViewIndex, _playerState->CurrentSkin()});
        return;
    }
    _playerState->SetCurrentSkin(signal.ViewIndex);
    Save();
}

// The ownership test keeps the list free of duplicates. The index is appended to the list itself,
// not through a Set... writer.
void PlayerStateController::OnSkinUnlocked(const SkinUnlockedSignal& signal) {
    if (Owns(signal.SkinIndex))
        Log().Err("SKIN ALREADY OWNED");
    else
        _playerState->PlayerSkins().push_back(signal.SkinIndex);
    Save();
}

void PlayerStateController::OnLevelUp(const LevelUpSignal&) {
    _playerState->SetLevel(SaturatingAdd(_playerState->Level(), 1));
    Save();
}

void PlayerStateController::OnXpChanged(const XpChangedSignal& signal) {
    // The value is the new total within the level, not the points to add.
    _playerState->SetCurrentXp(signal.Value);
    Save();
}

bool PlayerStateController::Owns(int skin) const {
    const std::vector<int>& skins = _playerState->PlayerSkins();
    return std::find(skins.begin(), skins.end(), skin) != skins.end();
}

void PlayerStateController::Save() {
    _saveLoadController->SavePlayerState(*_playerState);
}

}  // namespace crowd
