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
class KeyDecoder {
public:
    template <class OnKey>
    void Feed(std::string_view bytes, OnKey&& onKey) {
        for (char byte : bytes) {
            int key = Step(static_cast<unsigned char>(byte));
            if (key >= 0)
                onKey(key);
        }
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

    // The key that `byte` completes, or -1.
    int Step(unsigned char byte);
    static int EscapeKey();

    State _state = State::Ground;
};

}  // namespace input
