/*
 * Decoded presses, typed characters and clicks gather between frames; Write then hands the presses
 * and text to the frame's element states.
 */
#include "platform/input/KeyboardDevice.h"

#include <limits>

namespace input {

// Minus infinity makes the elapsed time infinite, so an untouched key doesn't count as held.
KeyboardDevice::KeyboardDevice(const InputConfig& config)
    : _holdSeconds(config.keyHoldSeconds),
      _pressedSinceLastFrame(KeyNames().size()),
      _lastPress(KeyNames().size(), -std::numeric_limits<double>::infinity()) {}

void KeyboardDevice::Feed(std::string_view bytes) {
    _decoder.Feed(
        bytes, [this](int key) { Pressed(key); }, [this](char text) { _typed.push_back(text); },
        [this](KeyDecoder::Click click) { _click = click; });
}

void KeyboardDevice::PressKey(int key) {
    if (key >= 0 && key < kKeyCount)
        Pressed(key);
}

void KeyboardDevice::Write(double now, ElementStates& states) {
    // Flushing before the loop lets a lone ESC be marked in time to count in this frame.
    _decoder.Flush([this](int key) { Pressed(key); });
    states.AppendTypedText(_typed);
    _typed.clear();
    for (std::size_t key = 0; key < _lastPress.size(); ++key) {
        if (_pressedSinceLastFrame[key]) {
            _lastPress[key] = now;
            _pressedSinceLastFrame[key] = 0;
        }
        if (now - _lastPress[key] < _holdSeconds)
            states.Press(static_cast<int>(key));  // a key's code is its element index
    }
}

}  // namespace input
