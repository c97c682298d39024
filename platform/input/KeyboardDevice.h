#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input/IInputDevice.h"
#include "platform/input/IKeyPresser.h"
#include "platform/input/InputConfig.h"
#include "platform/input/KeyDecoder.h"

namespace input {

// The keyboard of a terminal. A terminal sends a key's bytes when it is pressed and again on
// auto-repeat, but nothing when it is released, so a key counts as held from the frame after its
// bytes arrive until keyHoldSeconds have passed without another press: holding a key down reads as
// one long press, and the button goes down once. What is typed outside key sequences is also the
// frame's typed text.
class KeyboardDevice final : public IInputDevice, public IKeyPresser {
public:
    explicit KeyboardDevice(const InputConfig& config);

    // Bytes read from the terminal since the last frame.
    void Feed(std::string_view bytes);
    void Write(double now, ElementStates& states) override;

    // The cell of the last mouse click since the last call, once; none when there was none.
    std::optional<KeyDecoder::Click> TakeClick() { return std::exchange(_click, std::nullopt); }
    // Presses `key` for the next frame, as if it had been typed (a click on a screen button).
    void PressKey(int key) override;

private:
    void Pressed(int key) { _pressedSinceLastFrame[static_cast<std::size_t>(key)] = 1; }

    double _holdSeconds;
    KeyDecoder _decoder;
    std::vector<std::uint8_t> _pressedSinceLastFrame;
    std::vector<double> _lastPress;
    std::string _typed;
    std::optional<KeyDecoder::Click> _click;
};

}  // namespace input
