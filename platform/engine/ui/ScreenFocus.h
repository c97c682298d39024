#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/ui/DrawingOrder.h"

namespace engine {

class Button;
class Canvas;
class Component;
class KeyHints;
class SceneObject;
class TextInputField;

// Where the keyboard is on the screens. The top-most screen is the last shown canvas, in drawing
// order, that holds a shown control (a button or an input field). Its controls, in object order,
// are what the focus moves between; every canvas drawn below it is covered, and its controls take
// no keys, as they take no taps. One control of the top-most screen is selected: it stays selected
// while it is there, an input field that takes the text focus (a tap on it) becomes selected, and
// selecting an input field gives it the text focus while moving away ends its edit. When the
// selected control goes, nothing is selected until someone selects again.
class ScreenFocus {
public:
    struct Control {
        const Canvas* canvas;
        const Button* button;   // or nullptr
        TextInputField* field;  // or nullptr
        const Component& part() const;
    };
    struct Hints {
        const Canvas* canvas;
        KeyHints* hints;
    };

    // Looks again at the shown canvases (in the input phase and before drawing): their controls and
    // hint labels are collected again only after one of the shown parts started or stopped showing
    // (ShownPartChanges), the selection is checked every time.
    void Refresh();

    // nullptr when no shown canvas holds a control.
    const Canvas* topScreen() const { return _top; }
    // The shown controls of every shown canvas, in drawing order.
    std::span<const Control> controls() const { return _controls; }
    // Those of the top-most screen.
    std::span<const Control> topControls() const;
    // Whether `canvas` is drawn below the top-most screen.
    bool IsCovered(const Canvas& canvas) const;
    // The key-hint labels of the shown canvases, in drawing order.
    std::span<const Hints> hints() const { return _hints; }

    // nullptr when none.
    const Control* selected() const;
    bool IsSelected(const Component& part) const;
    // Selects the control at `index` of topControls().
    void Select(std::size_t index);
    // Moves the selection `steps` controls on (negative: back), round the end; without a
    // selection, the first step forwards lands on the first control, backwards on the last.
    void Move(int steps);

private:
    void CollectShown();
    void Collect(const SceneObject& object, const Canvas& canvas, bool isCanvasRoot);
    void LeaveSelected();

    DrawingOrder _order;
    std::optional<std::uint64_t> _changesSeen;  // the count of ShownPartChanges when last collected
    std::vector<Control> _controls;
    std::vector<Hints> _hints;
    const Canvas* _top = nullptr;
    std::size_t _topStart = 0;  // the top-most screen's first control in _controls
    const Component* _selected = nullptr;
    std::size_t _selectedIndex = 0;  // in topControls(), while _selected is set
};

}  // namespace engine
