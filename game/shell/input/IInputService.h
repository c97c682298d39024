#pragma once

namespace crowd {

// The game's view of player input: which map categories are live, which buttons went down in this
// frame, and where the stick points. Category and action ids are those of InputConsts.
class IInputService {
public:
    virtual ~IInputService() = default;

    // Switches every input map of the player off.
    virtual void DisableInput() = 0;
    // Switches every map of the category on (true) or off (false).
    virtual void SetCategory(bool state, int categoryId) = 0;
    virtual bool CategoryEnabled(int id) const = 0;

    // Each is true only in the frame in which its button went down.
    virtual bool StartGame() const = 0;
    virtual bool StartBigger() const = 0;
    virtual bool RateGame() const = 0;
    virtual bool OpenSkins() const = 0;
    virtual bool ApplySelectedSkin() const = 0;
    virtual bool CloseSkins() const = 0;
    virtual bool RentPlayer() const = 0;
    virtual bool SetName() const = 0;
    virtual bool ContinueFromTimeout() const = 0;
    virtual bool ContinueFromKilled() const = 0;
    virtual bool DoubleContinue() const = 0;
    virtual bool RateNow() const = 0;
    virtual bool RateLater() const = 0;

    // Stick axes, -1 to 1.
    virtual float VerticalAxis() const = 0;
    virtual float HorizontalAxis() const = 0;
};

}  // namespace crowd
