/*
 * Gathers SDL events and hands them on as key states, typed text and a virtual stick. Handle
 * records held keys, fresh presses, text and one pointer drag, which serves mouse and finger
 * alike. Write passes these on and clears the presses and the text, while held keys and a running
 * drag carry over. A drag that ends near its start becomes a tap, which waits for TakeTap unless a
 * later tap replaces it.
 */
#include "platform/render/WindowInput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace render {
namespace {

struct KeyScancode {
    std::string_view key;
    SDL_Scancode scancode;
};

// The window's keys that the input maps can name, beyond the letters and digits.
constexpr auto kNamedKeys = std::to_array<KeyScancode>({
    {"Enter", SDL_SCANCODE_RETURN},
    {"Enter", SDL_SCANCODE_KP_ENTER},
    {"Space", SDL_SCANCODE_SPACE},
    {"Escape", SDL_SCANCODE_ESCAPE},
    {"Backspace", SDL_SCANCODE_BACKSPACE},
    {"Tab", SDL_SCANCODE_TAB},
    {"Up", SDL_SCANCODE_UP},
    {"Down", SDL_SCANCODE_DOWN},
    {"Left", SDL_SCANCODE_LEFT},
    {"Right", SDL_SCANCODE_RIGHT},
});

// A name missing from input::KeyNames gives the list's length rather than -1, so the names bound
// here must be listed there.
int KeyCode(std::string_view name) {
    const auto names = input::KeyNames();
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

}  // namespace

WindowInput::WindowInput() {
    _keyOfScancode.fill(-1);
    auto bind = [this](SDL_Scancode scancode, std::string_view name) {
        _keyOfScancode[static_cast<std::size_t>(scancode)] = static_cast<std::int16_t>(KeyCode(name));
    };
    const std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // SDL numbers the letters A to Z in a row. Scancodes stand for places on the keyboard, so a
    // binding keeps its place under another layout.
    for (std::size_t i = 0; i < letters.size(); ++i)
        bind(static_cast<SDL_Scancode>(SDL_SCANCODE_A + static_cast<int>(i)), letters.substr(i, 1));
    const std::string_view digits = "1234567890";  // the order of the keyboard's top row
    for (std::size_t i = 0; i < digits.size(); ++i)
        bind(static_cast<SDL_Scancode>(SDL_SCANCODE_1 + static_cast<int>(i)), digits.substr(i, 1));
    for (const KeyScancode& named : kNamedKeys)
        bind(named.scancode, named.key);
    _enterKey = KeyCode("Enter");
    _backspaceKey = KeyCode("Backspace");
}

int WindowInput::KeyOf(int scancode) const {
    if (scancode < 0 || scancode >= static_cast<int>(_keyOfScancode.size()))
        return -1;
    return _keyOfScancode[static_cast<std::size_t>(scancode)];
}

void WindowInput::BeginDrag(engine::Vector2 at) {
    _dragging = true;
    _dragStart = at;
    _dragNow = at;
}

void WindowInput::EndDrag() {
    // The tap is set where the pointer went down, so a slight slip before release does not change
    // its target.
    if (_dragging && glm::length(_dragNow - _dragStart) <= kTapDistance)
        _tap = _dragStart;
    _dragging = false;
}

std::optional<engine::Vector2> WindowInput::TakeTap() {
    // Empties the slot as well, so one tap is handed out only once.
    return std::exchange(_tap, std::nullopt);
}

// Marks a press but not a hold, so the key lasts for a single Write. Numbers out of range, such as
// -1, are ignored.
void WindowInput::PressKey(int key) {
    if (key >= 0 && key < input::kKeyCount)
        _pressedSinceLastFrame[static_cast<std::size_t>(key)] = 1;
}

void WindowInput::Handle(const SDL_Event& event, const Letterbox& view) {
    const auto at = [&view](auto x, auto y) {
        return view.ToPicture({static_cast<float>(x), static_cast<float>(y)});
    };
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Tested before the key look-up, and by the layout's letter rather than the scancode;
            // Q then still goes on as an ordinary key.
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_q &&
                (event.key.keysym.mod & KMOD_CTRL) != 0)
                _quitRequested = true;
            const int key = KeyOf(event.key.keysym.scancode);
            if (key < 0)
                return;
            const auto index = static_cast<std::size_t>(key);
            _held[index] = event.type == SDL_KEYDOWN ? 1 : 0;
            // Remembers a press whose release arrives before the next Write, which _held alone
            // would lose. Auto-repeat adds no new press.
            if (event.type == SDL_KEYDOWN && event.key.repeat == 0)
                _pressedSinceLastFrame[index] = 1;
            // SDL_TEXTINPUT does not bring Backspace or Enter, so they join the text here.
            // Backspace repeats while held; Enter counts once per press.
            if (event.type == SDL_KEYDOWN && key == _backspaceKey)
                _typed.push_back('\b');
            if (event.type == SDL_KEYDOWN && key == _enterKey && event.key.repeat == 0)
                _typed.push_back('\n');
            return;
        }
        case SDL_TEXTINPUT:
            _typed += event.text.text;
            return;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also make mouse events out of touches; those are skipped, because the finger
            // cases below handle the touch itself.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                BeginDrag(at(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION:
            if (_dragging && event.motion.which != SDL_TOUCH_MOUSEID)
                _dragNow = at(event.motion.x, event.motion.y);
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                EndDrag();
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION: {
            // A finger's place is a share of the window's size.
            const engine::Vector2 finger = at(event.tfinger.x * static_cast<float>(view.windowWidth()),
                                              event.tfinger.y * static_cast<float>(view.windowHeight()));
            if (event.type == SDL_FINGERDOWN)
                BeginDrag(finger);
            else if (_dragging)
                _dragNow = finger;
            return;
        }
        case SDL_FINGERUP:
            EndDrag();
            return;
        default:
            return;
    }
}

engine::Vector2 WindowInput::stick() const {
    if (!_dragging)
        return engine::Vector2(0.0f);
    // A drag of 1.2 right and 1.6 down, in units of kFullStickDrag, becomes (1.2, -1.6), has
    // length 2 and is shortened to (0.6, -0.8).
    engine::Vector2 offset = (_dragNow - _dragStart) / kFullStickDrag;
    offset.y = -offset.y;  // the screen's y grows downwards
    const float length = glm::length(offset);
    return length > 1.0f ? offset / length : offset;
}

void WindowInput::Write(double, input::ElementStates& states) {
    for (std::size_t key = 0; key < _held.size(); ++key) {
        if (_held[key] != 0 || _pressedSinceLastFrame[key] != 0)
            states.Press(static_cast<int>(key));
    }
    _pressedSinceLastFrame.fill(0);
    states.AppendTypedText(_typed);
    _typed.clear();
    // Written without a drag too, as (0, 0), so the stick returns to its centre on release.
    const engine::Vector2 offset = stick();
    states.SetAnalog(input::kStickXElement, offset.x);
    states.SetAnalog(input::kStickYElement, offset.y);
}

}  // namespace render
