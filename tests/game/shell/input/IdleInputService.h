#pragma once

#include "game/shell/input/IInputService.h"

namespace crowd::test_support {

// An input service on which nothing is pressed and the stick rests; test doubles override the
// parts they drive or record.
class IdleInputService : public IInputService {
public:
    void DisableInput() override {}
    void SetCategory(bool, int) override {}
    bool CategoryEnabled(int) const override { return false; }
    bool StartGame() const override { return false; }
    bool StartBigger() const override { return false; }
    bool RateGame() const override { return false; }
    bool OpenSkins() const override { return false; }
    bool ApplySelectedSkin() const override { return false; }
    bool CloseSkins() const override { return false; }
    bool RentPlayer() const override { return false; }
    bool SetName() const override { return false; }
    bool ContinueFromTimeout() const override { return false; }
    bool ContinueFromKilled() const override { return false; }
    bool DoubleContinue() const override { return false; }
    bool RateNow() const override { return false; }
    bool RateLater() const override { return false; }
    float VerticalAxis() const override { return 0.0f; }
    float HorizontalAxis() const override { return 0.0f; }
};

}  // namespace crowd::test_support
