#include "platform/input/KeyDecoder.h"

#include <algorithm>

#include "platform/input/Elements.h"

namespace input {
namespace {

constexpr unsigned char kEscape = 0x1b;

int KeyCode(std::string_view name) {
    auto keys = KeyNames();
    return static_cast<int>(std::find(keys.begin(), keys.end(), name) - keys.begin());
}

int PlainKey(unsigned char byte) {
    if (byte >= 'a' && byte <= 'z')
        return byte - 'a';
    if (byte >= 'A' && byte <= 'Z')
        return byte - 'A';
    if (byte >= '0' && byte <= '9')
        return KeyCode("0") + (byte - '0');
    switch (byte) {
        case '\r':
        case '\n':
            return KeyCode("Enter");
        case ' ':
            return KeyCode("Space");
        case '\t':
            return KeyCode("Tab");
        case 0x7f:
        case 0x08:
            return KeyCode("Backspace");
        default:
            return -1;
    }
}

int ArrowKey(unsigned char final) {
    switch (final) {
        case 'A':
            return KeyCode("Up");
        case 'B':
            return KeyCode("Down");
        case 'C':
            return KeyCode("Right");
        case 'D':
            return KeyCode("Left");
        default:
            return -1;
    }
}

char TextOf(unsigned char byte) {
    if (byte == '\r' || byte == '\n')
        return '\n';
    if (byte == 0x7f || byte == 0x08)
        return '\b';
    return byte >= 0x20 ? static_cast<char>(byte) : '\0';  // printable, or a byte of a UTF-8 character
}

}  // namespace

int KeyDecoder::EscapeKey() {
    return KeyCode("Escape");
}

KeyDecoder::Decoded KeyDecoder::Step(unsigned char byte) {
    switch (_state) {
        case State::Ground:
            if (byte == kEscape) {
                _state = State::Escape;
                return {};
            }
            return {PlainKey(byte), TextOf(byte)};
        case State::Escape:
            if (byte == '[' || byte == 'O') {
                _state = State::Sequence;
                return {};
            }
            if (byte == kEscape)  // the first ESC was the Escape key; the second may begin a sequence
                return {EscapeKey()};
            _state = State::Ground;
            return {PlainKey(byte)};  // Alt+key arrives as ESC and the key: it reads as the key, no text
        case State::Sequence:
            if (byte == '<') {
                _state = State::Mouse;
                _mouse = {};
                _mouseField = 0;
                return {};
            }
            if (byte >= 0x20 && byte <= 0x3f)  // parameter and intermediate bytes
                return {};
            _state = State::Ground;
            if (byte == 'M') {  // an old-form mouse report: three raw bytes follow
                _state = State::OldMouse;
                _oldMouseBytes = 3;
                return {};
            }
            return {byte >= 0x40 && byte <= 0x7e ? ArrowKey(byte) : -1};
        case State::Mouse:
            return StepMouse(byte);
        case State::OldMouse:
            if (--_oldMouseBytes == 0)
                _state = State::Ground;
            return {};
    }
    return {};
}

KeyDecoder::Decoded KeyDecoder::StepMouse(unsigned char byte) {
    if (byte >= '0' && byte <= '9') {
        int& number = _mouse[_mouseField];
        number = std::min(number * 10 + (byte - '0'), kLargestNumber);
        return {};
    }
    if (byte == ';') {
        _mouseField = std::min(_mouseField + 1, 2);
        return {};
    }
    if (byte >= 0x20 && byte <= 0x3f)
        return {};
    _state = State::Ground;
    // The left button (0) let go, with no modifier and no motion, on a cell of the screen.
    const bool click = byte == 'm' && _mouseField == 2 && _mouse[0] == 0 && _mouse[1] > 0 && _mouse[2] > 0;
    return {-1, 0, click};
}

}  // namespace input
