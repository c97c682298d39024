/*
 * Declares the IInputService that reads buttons, axes and map categories from one input-mapping
 * player. Its only state is a reference to that player, so the const questions and the category
 * switches act on the same object, and a switch made through one holder of the service is seen by
 * all of them.
 */
#pragma once

#include "game/shell/input/IInputService.h"
#include "platform/input/Player.h"

namespace crowd {

// The input service over the input-mapping library's player 0.
class MappedInputService final : public IInputService {
public:
    explicit MappedInputService(input::Player& player) : _player(player) {}

    void DisableInput() override;
    void SetCategory(bool state, int categoryId) override;
    // Whether the map with map id `id` is enabled.
    bool CategoryEnabled(int id) const override;

    bool StartGame() const override;
    bool StartBigger() const override;
    bool RateGame() const override;
    bool OpenSkins() const override;
    bool ApplySelectedSkin() const override;
    bool CloseSkins() const override;
    bool RentPlayer() const override;
    bool SetName() const override;
    bool ContinueFromTimeout() const override;
    bool ContinueFromKilled() const override;
    bool DoubleContinue() const override;
    bool RateNow() const override;
    bool RateLater() const override;

    float VerticalAxis() const override;
    float HorizontalAxis() const override;

private:
    // Borrowed, not owned: the player must outlive this service.
    input::Player& _player;
};

}  // namespace crowd
