#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace input {

// Turns the bytes a terminal sends into key codes (indices of KeyNames()): letters (either case),
// digits, Enter (CR or LF), Space, Tab, Backspace (DEL or BS), Escape, and the arrow keys as the
// escape sequences "ESC [ A".."ESC [ D" or "ESC O A".."ESC O D" (with or without modifier
// parameters). Other bytes and sequences are dropped. A sequence may arrive split over several
// feeds; a lone ESC becomes Escape only at Flush, since until then it may begin a sequence; ESC
// before a plain byte (Alt+key) gives that byte's key.
//
// The bytes typed outside sequences are also text: printable characters and the bytes of UTF-8
// characters as they are, Backspace as '\b' and Enter as '\n' (the edit stream of ElementStates).
//
// A terminal asked to report the mouse in its extended form sends "ESC [ < button ; column ; row M"
// for a press and "... m" for a release: the left button's release is a click on that cell
// (counted from 0). The older form ("ESC [ M" and three raw bytes) is skipped whole, so its bytes
// never read as keys or text.
class KeyDecoder {
public:
    struct Click {
        int column = 0;
        int row = 0;
    };

    template <class OnKey, class OnText, class OnClick>
    void Feed(std::string_view bytes, OnKey&& onKey, OnText&& onText, OnClick&& onClick) {
        for (char byte : bytes) {
            const Decoded decoded = Step(static_cast<unsigned char>(byte));
            if (decoded.key >= 0)
                onKey(decoded.key);
            if (decoded.text != 0)
                onText(decoded.text);
            if (decoded.click)
                onClick(Click{_mouse[1] - 1, _mouse[2] - 1});
        }
    }
    template <class OnKey, class OnText>
    void Feed(std::string_view bytes, OnKey&& onKey, OnText&& onText) {
        Feed(bytes, onKey, onText, [](Click) {});
    }
    template <class OnKey>
    void Feed(std::string_view bytes, OnKey&& onKey) {
        Feed(bytes, onKey, [](char) {});
    }

    // Ends what is pending: a lone ESC is the Escape key, an unfinished sequence is dropped.
    template <class OnKey>
    void Flush(OnKey&& onKey) {
        if (_state == State::Escape)
            onKey(EscapeKey());
        if (_state != State::Mouse && _state != State::OldMouse)  // a report may arrive in pieces
            _state = State::Ground;
    }

private:
    enum class State : std::uint8_t { Ground, Escape, Sequence, Mouse, OldMouse };

    struct Decoded {
        int key = -1;        // the key that the byte completes, or -1
        char text = 0;       // the text it types, or 0
        bool click = false;  // it ends a click of the left button, at _mouse's cell
    };

    Decoded Step(unsigned char byte);
    Decoded StepMouse(unsigned char byte);
    static int EscapeKey();

    static constexpr int kLargestNumber = 100000;  // a mouse report's numbers stop growing here

    State _state = State::Ground;
    std::array<int, 3> _mouse{};  // button, column, row of the mouse report being read
    int _mouseField = 0;
    int _oldMouseBytes = 0;  // the raw bytes of an old-form report still to skip
};

}  // namespace input
