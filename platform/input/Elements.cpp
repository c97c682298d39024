/*
 * Keeps the key names, the table that numbers input elements and the per-frame states stored under
 * those numbers. An element's index in the table is its index in the state arrays, so the states
 * must be created with the table's final count.
 */
#include "platform/input/Elements.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace input {
namespace {

constexpr std::array<std::string_view, kKeyCount> kKeyNames = {
    "A",     "B",     "C",      "D",         "E",   "F",  "G",    "H",    "I",     "J", "K", "L",
    "M",     "N",     "O",      "P",         "Q",   "R",  "S",    "T",    "U",     "V", "W", "X",
    "Y",     "Z",     "0",      "1",         "2",   "3",  "4",    "5",    "6",     "7", "8", "9",
    "Enter", "Space", "Escape", "Backspace", "Tab", "Up", "Down", "Left", "Right",
};

}  // namespace

std::span<const std::string_view, kKeyCount> KeyNames() {
    return kKeyNames;
}

std::string_view KeyLabel(int key) {
    const std::string_view name = kKeyNames.at(static_cast<std::size_t>(key));
    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kShownAs = {
        {{"Up", "\u2191"}, {"Down", "\u2193"}, {"Left", "\u2190"}, {"Right", "\u2192"}, {"Escape", "Esc"}}};
    for (const auto& [shownName, label] : kShownAs) {
        if (shownName == name)
            return label;
    }
    return name;
}

// The order fixes the indexes: keys take 0 to 44, then StickX 45 and StickY 46, as kStickXElement
// and kStickYElement expect.
ElementTable::ElementTable() {
    for (std::string_view key : kKeyNames)
        Add(std::string(key), ElementKind::Key);
    Add(std::string(kStickX), ElementKind::Analog);
    Add(std::string(kStickY), ElementKind::Analog);
}

int ElementTable::Add(std::string name, ElementKind kind) {
    _names.push_back(std::move(name));
    _kinds.push_back(kind);
    return Count() - 1;
}

// Of two equal names the first is found; Add itself does not refuse duplicates.
int ElementTable::Find(std::string_view name) const {
    auto found = std::find(_names.begin(), _names.end(), name);
    return found == _names.end() ? -1 : static_cast<int>(found - _names.begin());
}

ElementStates::ElementStates(int count)
    : _down(static_cast<std::size_t>(count)),
      _downBefore(static_cast<std::size_t>(count)),
      _heldBack(static_cast<std::size_t>(count)),
      _values(static_cast<std::size_t>(count)) {}

// The hold-back step must read _down before the swap and the clearing, while it still has last
// frame's presses. A held-back key that stays down keeps its 1; one frame up makes it 0, and the
// next press counts.
void ElementStates::BeginFrame() {
    for (std::size_t i = 0; i < _down.size(); ++i)
        _heldBack[i] &= _down[i];  // a key that was up last frame is no longer held back
    _downBefore.swap(_down);
    std::fill(_down.begin(), _down.end(), std::uint8_t{0});
    std::fill(_values.begin(), _values.end(), 0.0f);
    _typedText.clear();
}

// After 0.4, a value of -0.7 replaces it; on a tie such as 0.7 the earlier -0.7 stays.
void ElementStates::SetAnalog(int element, float value) {
    float& current = _values[Index(element)];
    if (std::fabs(value) > std::fabs(current))
        current = value;
}

}  // namespace input
