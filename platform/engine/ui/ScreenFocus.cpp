/*
 * Keeps a flat list of the shown controls, grouped by canvas in drawing order, and a selection
 * within the last group. Refresh collects again if the shown parts changed, then settles the
 * selection against the text focus. Select and Move work on the list as the last Refresh left it,
 * and they start and end the edits of input fields.
 */
#include "platform/engine/ui/ScreenFocus.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/KeyHints.h"
#include "platform/engine/ui/ShownPartChanges.h"
#include "platform/engine/ui/TextInputField.h"

namespace engine {

const Component& ScreenFocus::Control::part() const {
    if (button != nullptr)
        return *button;
    return *field;
}

void ScreenFocus::Refresh() {
    // `_changesSeen` starts empty, which equals no count, so the first refresh collects.
    if (_changesSeen != ShownPartChanges::count()) {
        _changesSeen = ShownPartChanges::count();
        CollectShown();
    }

    const std::span<const Control> top = topControls();
    const auto focusedField = std::find_if(top.begin(), top.end(), [](const Control& control) {
        return control.field != nullptr && control.field->isFocused();
    });
    const auto stillThere = std::find_if(
        top.begin(), top.end(), [this](const Control& control) { return &control.part() == _selected; });
    // The text focus wins over the old selection. Otherwise the selection stays with its control,
    // whose index is found anew because a collection may have shifted it.
    if (focusedField != top.end()) {
        _selected = &focusedField->part();
        _selectedIndex = static_cast<std::size_t>(focusedField - top.begin());
    } else if (stillThere != top.end()) {
        _selectedIndex = static_cast<std::size_t>(stillThere - top.begin());
    } else {
        _selected = nullptr;
    }
}

void ScreenFocus::CollectShown() {
    _order.Refresh();
    _controls.clear();
    _hints.clear();
    for (const Canvas* canvas : _order.canvases())
        Collect(canvas->sceneObject(), *canvas, true);
    // Controls of one canvas stand together, so the last one names the top-most screen and walking
    // back finds its start: for canvases A, A, B, B, B `_topStart` goes from 5 to 2.
    _top = _controls.empty() ? nullptr : _controls.back().canvas;
    _topStart = _controls.size();
    while (_topStart > 0 && _controls[_topStart - 1].canvas == _top)
        --_topStart;
}

// The controls and hint labels shown at and below `object`, depth first; a canvas below is listed
// on its own.
void ScreenFocus::Collect(const SceneObject& object, const Canvas& canvas, bool isCanvasRoot) {
    // An inactive object ends the walk for its whole subtree; entering a shown canvas below would
    // list its controls twice.
    if (!object.activeInHierarchy() || (!isCanvasRoot && object.GetComponent<Canvas>() != nullptr))
        return;
    const auto* button = object.GetComponent<Button>();
    auto* field = object.GetComponent<TextInputField>();
    if (button != nullptr && !button->isActiveAndEnabled())
        button = nullptr;
    if (field != nullptr && !field->isActiveAndEnabled())
        field = nullptr;
    // One object gives at most one control: an enabled button hides the field beside it.
    if (button != nullptr || field != nullptr)
        _controls.push_back({&canvas, button, button != nullptr ? nullptr : field});
    if (auto* hints = object.GetComponent<KeyHints>(); hints != nullptr && hints->isActiveAndEnabled())
        _hints.push_back({&canvas, hints});
    for (std::size_t i = 0; i < object.childCount(); ++i)
        Collect(object.child(i), canvas, false);
}

std::span<const ScreenFocus::Control> ScreenFocus::topControls() const {
    return std::span<const Control>(_controls).subspan(_topStart);
}

bool ScreenFocus::IsCovered(const Canvas& canvas) const {
    if (_top == nullptr || &canvas == _top)
        return false;
    // Walks from the bottom up, so whichever of the two comes first decides; a canvas above the
    // top-most screen is not covered.
    for (const Canvas* shown : _order.canvases()) {
        if (shown == _top)
            return false;
        if (shown == &canvas)
            return true;
    }
    return false;
}

const ScreenFocus::Control* ScreenFocus::selected() const {
    return _selected == nullptr ? nullptr : &topControls()[_selectedIndex];
}

bool ScreenFocus::IsSelected(const Component& part) const {
    return &part == _selected;
}

void ScreenFocus::Select(std::size_t index) {
    const std::span<const Control> top = topControls();
    if (index >= top.size() || &top[index].part() == _selected)
        return;
    // Must run before `_selected` changes, as it ends the edit of the control still selected.
    LeaveSelected();
    _selected = &top[index].part();
    _selectedIndex = index;
    if (top[index].field != nullptr)
        top[index].field->ActivateInputField();
}

void ScreenFocus::Move(int steps) {
    const auto count = static_cast<int>(topControls().size());
    if (count == 0 || steps == 0)
        return;
    int from = _selected != nullptr ? static_cast<int>(_selectedIndex) : (steps > 0 ? -1 : 0);
    // The remainder of a negative number is negative, hence the added count: of 3 controls, -1
    // from index 0 gives (-1 + 3) % 3 = 2. Without a selection, +1 from -1 gives 0.
    Select(static_cast<std::size_t>(((from + steps) % count + count) % count));
}

// An input field that loses the selection ends its edit.
void ScreenFocus::LeaveSelected() {
    if (const Control* control = selected(); control != nullptr && control->field != nullptr)
        control->field->DeactivateInputField();
}

}  // namespace engine
