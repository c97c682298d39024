#pragma once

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
class KeyDecoder {
public:
    template <class OnKey, class OnText>
    void Feed(std::string_view bytes, OnKey&& onKey, OnText&& onText) {
        for (char byte : bytes) {
            const Decoded decoded = Step(static_cast<unsigned char>(byte));
            if (decoded.key >= 0)
                onKey(decoded.key);
            if (decoded.text != 0)
                onText(decoded.text);
        }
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
        _state = State::Ground;
    }

private:
    enum class State : std::uint8_t { Ground, Escape, Sequence };

    struct Decoded {
        int key = -1;   // the key that the byte completes, or -1
        char text = 0;  // the text it types, or 0
    };

    Decoded Step(unsigned char byte);
    static int EscapeKey();

    State _state = State::Ground;
};

}  // namespace input
