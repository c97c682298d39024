/*
 * Answers the game's input questions by passing each one to the mapping library's player, under an
 * action id from InputConsts::Action or a map category id. Nothing is stored here between calls,
 * so every question reaches the player anew. InputController relies on that: it asks the button
 * questions one after another within a frame, and a category switched by a signal handler has to
 * count for the questions still to come.
 */
#include "game/shell/input/MappedInputService.h"

#include "game/shell/input/InputConsts.h"

namespace crowd {

using Action = InputConsts::Action;

// Acts on the maps of all categories in one call, where SetCategory changes a single one.
void MappedInputService::DisableInput() {
    _player.SetAllMapsEnabled(false);
}

void MappedInputService::SetCategory(bool state, int categoryId) {
    _player.SetMapsEnabled(state, categoryId);
}

bool MappedInputService::CategoryEnabled(int id) const {
    return _player.IsMapEnabled(id);
}

// The button questions differ only in their action id. A true answer makes InputController fire
// that action's signal.
bool MappedInputService::StartGame() const {
    return _player.GetButtonDown(Action::StartGame);
}
bool MappedInputService::StartBigger() const {
    return _player.GetButtonDown(Action::StartBigger);
}
bool MappedInputService::RateGame() const {
    return _player.GetButtonDown(Action::RateGame);
}
bool MappedInputService::OpenSkins() const {
    return _player.GetButtonDown(Action::OpenSkins);
}
bool MappedInputService::ApplySelectedSkin() const {
    return _player.GetButtonDown(Action::ApplySelectedSkin);
}
bool MappedInputService::CloseSkins() const {
    return _player.GetButtonDown(Action::CloseSkins);
}
bool MappedInputService::RentPlayer() const {
    return _player.GetButtonDown(Action::RentPlayer);
}
bool MappedInputService::SetName() const {
    return _player.GetButtonDown(Action::SetName);
}
bool MappedInputService::ContinueFromTimeout() const {
    return _player.GetButtonDown(Action::ContinueFromTimeout);
}
bool MappedInputService::ContinueFromKilled() const {
    return _player.GetButtonDown(Action::ContinueFromKilled);
}
bool MappedInputService::DoubleContinue() const {
    return _player.GetButtonDown(Action::DoubleContinue);
}
bool MappedInputService::RateNow() const {
    return _player.GetButtonDown(Action::RateNow);
}
bool MappedInputService::RateLater() const {
    return _player.GetButtonDown(Action::RateLater);
}

float MappedInputService::VerticalAxis() const {
    return _player.GetAxis(Action::VerticalAxis);
}
float MappedInputService::HorizontalAxis() const {
    return _player.GetAxis(Action::HorizontalAxis);
}

}  // namespace crowd
