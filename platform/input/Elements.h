#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace input {

// What an input element is: a key is pressed or not, an analog element has a value from -1 to 1.
enum class ElementKind : std::uint8_t { Key, Analog };

// The keys a keyboard reports, in key-code order: a key's code is its index here and its element
// index in every ElementTable.
inline constexpr int kKeyCount = 45;
std::span<const std::string_view, kKeyCount> KeyNames();
// How a key is shown to a person: its name, the arrows as arrows and Escape as "Esc".
std::string_view KeyLabel(int key);

// The two analog elements of a stick, written by devices that have one; they follow the keys.
inline constexpr std::string_view kStickX = "StickX";
inline constexpr std::string_view kStickY = "StickY";
inline constexpr int kStickXElement = kKeyCount;
inline constexpr int kStickYElement = kKeyCount + 1;

// The named elements that devices write and input maps bind: every key (its index is its key code),
// the stick, then the axes of the custom controllers.
class ElementTable {
public:
    ElementTable();

    int Add(std::string name, ElementKind kind);
    // The element's index, or -1.
    int Find(std::string_view name) const;
    ElementKind Kind(int index) const { return _kinds[static_cast<std::size_t>(index)]; }
    int Count() const { return static_cast<int>(_names.size()); }

private:
    std::vector<std::string> _names;
    std::vector<ElementKind> _kinds;
};

// The state of every element in this frame and whether each key was down in the previous one,
// and the text typed during the frame. Devices write it once per frame, after BeginFrame.
//
// Typed text is an edit stream: UTF-8 text, where '\b' erases the character before the caret and
// '\n' ends the edit (Enter); devices write no other control characters.
class ElementStates {
public:
    explicit ElementStates(int count);

    void BeginFrame();
    void Press(int element) { _down[Index(element)] = 1; }
    // Several writers of one analog element: the value farthest from zero wins.
    void SetAnalog(int element, float value);

    // Keeps a key's press from everything that asks for it: the key reads as up until a frame in
    // which it is up (a key held on does not go down again), so whoever took the press has it alone.
    void HoldBack(int element) { _heldBack[Index(element)] = 1; }

    void AppendTypedText(std::string_view edits) { _typedText.append(edits); }
    const std::string& typedText() const { return _typedText; }

    bool IsDown(int element) const { return _down[Index(element)] != 0 && _heldBack[Index(element)] == 0; }
    bool WentDown(int element) const { return IsDown(element) && _downBefore[Index(element)] == 0; }
    float Value(int element) const { return _values[Index(element)]; }

private:
    static std::size_t Index(int element) { return static_cast<std::size_t>(element); }

    std::vector<std::uint8_t> _down;
    std::vector<std::uint8_t> _downBefore;
    std::vector<std::uint8_t> _heldBack;
    std::vector<float> _values;
    std::string _typedText;
};

}  // namespace input
