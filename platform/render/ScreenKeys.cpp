#include "platform/render/ScreenKeys.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Console.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/KeyHints.h"
#include "platform/engine/ui/TextInputField.h"
#include "platform/engine/ui/TextLabel.h"
#include "platform/input/InputManager.h"

namespace render {
namespace {

constexpr std::string_view kSeparator = " \u00b7 ";

// The first of `keys` that went down in this frame; -1 when none did.
int FirstWentDown(const input::ElementStates& states, const std::vector<int>& keys) {
    for (int key : keys) {
        if (states.WentDown(key))
            return key;
    }
    return -1;
}

// The byte a press key types: on a field that is not being edited it opens the edit and is not
// typed into it.
char TypedByteOf(int key) {
    const std::string_view name = input::KeyNames()[static_cast<std::size_t>(key)];
    return name == "Enter" ? engine::TextInputField::kEndEdit : (name == "Space" ? ' ' : '\0');
}

std::string_view CaptionOf(const engine::Button& button) {
    const auto* caption = button.sceneObject().GetComponentInChildren<engine::TextLabel>();
    return caption != nullptr ? std::string_view(caption->text()) : std::string_view();
}

}  // namespace

ScreenKeys::ScreenKeys(input::InputManager& input)
    : _input(input), _player(input.GetPlayer(0)), _config(input.config()) {}

void ScreenKeys::Update() {
    Refocus();
    Navigate();
    const std::size_t spent = PressSelected();
    HoldBackCoveredKeys();
    TypeText(spent);
}

void ScreenKeys::ShowHints() {
    Refocus();
    for (const engine::ScreenFocus::Hints& shown : _focus.hints()) {
        ComposeHints(*shown.canvas);
        engine::TextLabel& label = shown.hints->label();
        if (label.text() != _text)
            label.text(_text);
    }
}

void ScreenKeys::Refocus() {
    _focus.Refresh();
    const std::span<const engine::ScreenFocus::Control> top = _focus.topControls();
    if (_focus.selected() != nullptr || top.empty())
        return;
    const auto pressedByKey =
        std::find_if(top.begin(), top.end(), [this](const engine::ScreenFocus::Control& control) {
            if (control.button == nullptr)
                return false;
            const int action = ActionOf(*control.button);
            const auto& press = _config.screenKeys.press;
            return action >= 0 && std::find(press.begin(), press.end(), _player.KeyOf(action)) != press.end();
        });
    _focus.Select(pressedByKey != top.end() ? static_cast<std::size_t>(pressedByKey - top.begin()) : 0);
}

// Tab and the arrows move between the controls of the top-most screen; without one they go on
// to the maps (they steer in a match).
void ScreenKeys::Navigate() {
    if (_focus.topScreen() == nullptr)
        return;
    input::ElementStates& states = _input.states();
    const int next = FirstWentDown(states, _config.screenKeys.next);
    const int previous = FirstWentDown(states, _config.screenKeys.previous);
    if (next < 0 && previous < 0)
        return;
    _focus.Move(next >= 0 ? 1 : -1);
    for (int key : {next, previous}) {
        if (key >= 0)
            states.HoldBack(key);
    }
}

std::size_t ScreenKeys::PressSelected() {
    const engine::ScreenFocus::Control* selected = _focus.selected();
    if (selected == nullptr)
        return 0;
    if (selected->field != nullptr && selected->field->isFocused())
        return 0;  // Enter ends the edit, Space is a space
    input::ElementStates& states = _input.states();
    const int pressed = FirstWentDown(states, _config.screenKeys.press);
    if (pressed < 0)
        return 0;
    if (selected->field != nullptr) {
        // Text typed before the key in the same frame opens the edit, and the key then ends it
        // (a pasted name with its Enter), as on a field being edited.
        const std::string& typed = _input.typedText();
        if (!typed.empty() && typed.front() != TypedByteOf(pressed))
            return 0;
        // The key opens the edit without ending it; what was typed after it goes in.
        states.HoldBack(pressed);
        selected->field->ActivateInputField();
        return typed.empty() ? 0 : 1;
    }
    const engine::Button& button = *selected->button;
    const int action = ActionOf(button);
    const int key = action >= 0 ? _player.KeyOf(action) : -1;
    if (!button.action().empty() && action < 0)
        engine::Console::Error("A button presses the unknown input action \"" + button.action() + "\"");
    if (key != pressed) {
        states.HoldBack(pressed);
        if (key >= 0)
            states.Press(key);
    }
    button.Click();
    return 0;
}

void ScreenKeys::HoldBackCoveredKeys() {
    input::ElementStates& states = _input.states();
    for (const engine::ScreenFocus::Control& control : _focus.controls()) {
        if (control.button == nullptr || !_focus.IsCovered(*control.canvas))
            continue;
        const int action = ActionOf(*control.button);
        if (action >= 0 && !TopScreenPresses(action))
            _player.ForEachKeyOf(action, [&states](int key) { states.HoldBack(key); });
    }
}

void ScreenKeys::TypeText(std::size_t spent) const {
    const std::string_view typed = std::string_view(_input.typedText()).substr(spent);
    if (typed.empty())
        return;
    if (const engine::ScreenFocus::Control* selected = _focus.selected();
        selected != nullptr && selected->field != nullptr)
        selected->field->ActivateInputField();
    if (engine::TextInputField* field = engine::TextInputField::focused())
        field->Type(typed);
}

int ScreenKeys::ActionOf(const engine::Button& button) const {
    if (button.action().empty())
        return -1;
    const auto found = _config.actionIds.find(button.action());
    return found != _config.actionIds.end() ? found->second : -1;
}

bool ScreenKeys::TopScreenPresses(int action) const {
    const std::span<const engine::ScreenFocus::Control> top = _focus.topControls();
    return std::any_of(top.begin(), top.end(), [this, action](const engine::ScreenFocus::Control& control) {
        return control.button != nullptr && ActionOf(*control.button) == action;
    });
}

bool ScreenKeys::IsScreenKey(int key) const {
    const input::ScreenKeysData& keys = _config.screenKeys;
    for (const std::vector<int>* role : {&keys.next, &keys.previous, &keys.press}) {
        if (std::find(role->begin(), role->end(), key) != role->end())
            return true;
    }
    return false;
}

// "K Skins · R Rate us · Tab/↓/→/↑/← choose · Enter/Space press" on the top-most screen; the keys
// of the enabled maps' axes ("←→ AD ↓↑ SW steer") on any screen that is not covered; nothing on a
// covered one.
void ScreenKeys::ComposeHints(const engine::Canvas& canvas) {
    _text.clear();
    if (_focus.IsCovered(canvas))
        return;
    if (&canvas == _focus.topScreen()) {
        for (const engine::ScreenFocus::Control& control : _focus.topControls()) {
            const int action = control.button != nullptr ? ActionOf(*control.button) : -1;
            const int key = action >= 0 ? _player.KeyOf(action) : -1;
            if (key < 0 || IsScreenKey(key))
                continue;
            Append(input::KeyLabel(key));
            const std::string_view caption = CaptionOf(*control.button);
            if (!caption.empty()) {
                _text += ' ';
                _text += caption;
            }
        }
        const input::ScreenKeysData& keys = _config.screenKeys;
        if (_focus.topControls().size() > 1 && !(keys.next.empty() && keys.previous.empty())) {
            Append({});
            AppendKeys(keys.next, false);
            AppendKeys(keys.previous, !keys.next.empty());
            _text += " choose";
        }
        if (!keys.press.empty()) {
            Append({});
            AppendKeys(keys.press, false);
            _text += " press";
        }
    }
    // The keys of the axes, grouped by what they do.
    bool inGroup = false;
    std::string_view group;
    _player.ForEachEnabledAxis([&](const input::AxisBinding& axis) {
        if (axis.positive < 0)
            return;  // an analog element has no key to show
        const auto hint = _config.actionHints.find(axis.action);
        const std::string_view does = hint != _config.actionHints.end() ? std::string_view(hint->second) : "";
        if (inGroup && does == group) {
            _text += ' ';
        } else {
            EndAxisGroup(inGroup, group);
            Append({});
            group = does;
            inGroup = true;
        }
        _text += input::KeyLabel(axis.negative);
        _text += input::KeyLabel(axis.positive);
    });
    EndAxisGroup(inGroup, group);
}

void ScreenKeys::EndAxisGroup(bool inGroup, std::string_view does) {
    if (inGroup && !does.empty())
        (_text += ' ') += does;
}

// The keys' labels joined by "/", after one when `more`.
void ScreenKeys::AppendKeys(const std::vector<int>& keys, bool more) {
    for (int key : keys) {
        if (more)
            _text += '/';
        _text += input::KeyLabel(key);
        more = true;
    }
}

// Starts a new part of the hint.
void ScreenKeys::Append(std::string_view part) {
    if (!_text.empty())
        _text += kSeparator;
    _text += part;
}

}  // namespace render
