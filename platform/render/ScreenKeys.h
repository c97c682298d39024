#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ui/ScreenFocus.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine

namespace input {
class InputManager;
class Player;
struct InputConfig;
}  // namespace input

namespace render {

// What a person's keys do on the screens. It stands between the input devices and everything
// else that asks for input, in the input phase:
//   - a key of the input maps' "screenKeys" moves the focus over the controls of the top-most
//     screen (engine::ScreenFocus), or presses the selected control: a button's input action (through
//     the key that the enabled map binds to it) and its click, or an input field, which takes the
//     text focus. Such a key is held back from the maps, unless it is the pressed action's own key;
//     one typed into a field that is being edited is text;
//   - the keys of the buttons on covered screens are held back, so a window over another keeps
//     what lies under it from a key;
//   - the typed text goes to the focused input field; typing on a selected field whose edit has
//     ended (Enter) edits it again.
// Before each drawing it selects the default control of a new top-most screen (the focused input
// field, else the button the press key's action belongs to, else the first) and writes every shown
// KeyHints label: the keys that work its screen, taken from the enabled input maps.
class ScreenKeys {
public:
    explicit ScreenKeys(input::InputManager& input);
    ScreenKeys(const ScreenKeys&) = delete;
    ScreenKeys& operator=(const ScreenKeys&) = delete;

    // Once the devices have written the frame, before anything asks for actions.
    void Update();
    // After the frame's changes, before it is drawn.
    void ShowHints();

    const engine::ScreenFocus& focus() const { return _focus; }

private:
    void Refocus();
    void Navigate();
    // How many bytes of the frame's typed text the press spent.
    std::size_t PressSelected();
    void HoldBackCoveredKeys();
    // Types the frame's text after its first `spent` bytes.
    void TypeText(std::size_t spent) const;
    // The id of the button's input action; -1 when it names none (or one the maps lack).
    int ActionOf(const engine::Button& button) const;
    bool TopScreenPresses(int action) const;
    bool IsScreenKey(int key) const;
    void ComposeHints(const engine::Canvas& canvas);
    void Append(std::string_view part);
    void AppendKeys(const std::vector<int>& keys, bool more);
    void EndAxisGroup(bool inGroup, std::string_view does);

    input::InputManager& _input;
    input::Player& _player;
    const input::InputConfig& _config;
    engine::ScreenFocus _focus;
    std::string _text;  // the hint being composed
};

}  // namespace render
