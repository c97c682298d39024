/*
 * Edits a text byte by byte and tells the listeners, with the one focus of the process held in
 * `g_focused`. Activating a field first ends the edit of the field in focus, and Type applies
 * input only while its own field has the focus.
 */
#include "platform/engine/ui/TextInputField.h"

#include <utility>

#include "platform/engine/ui/ShownPartChanges.h"

namespace engine {
namespace {

TextInputField* g_focused = nullptr;

bool IsContinuationByte(char byte) {
    // UTF-8 bytes after the first of a character have the form 10xxxxxx.
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

bool IsControl(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value < 0x20 || value == 0x7f;
}

}  // namespace

TextInputField::~TextInputField() {
    if (g_focused == this)
        g_focused = nullptr;
}

TextInputField* TextInputField::focused() {
    return g_focused;
}

void TextInputField::text(std::string value) {
    const bool changed = value != _text;
    _text = std::move(value);
    _caret = _text.size();
    if (changed)
        ReportChange();
}

void TextInputField::ActivateInputField() {
    if (isFocused() || !isActiveAndEnabled())
        return;
    if (g_focused != nullptr)
        g_focused->DeactivateInputField();
    g_focused = this;
    _caret = _text.size();
}

void TextInputField::DeactivateInputField() {
    if (!isFocused())
        return;
    // Cleared before the listeners run, so they find the field unfocused and may give the focus
    // out again.
    g_focused = nullptr;
    _listeners.Notify([this](ITextInputListener& listener) { listener.OnEndEdit(_text); });
}

void TextInputField::Type(std::string_view edits) {
    bool changed = false;
    // The focus is checked for each byte, so what follows an ended edit is dropped unless a
    // listener focused the field again.
    for (std::size_t i = 0; i < edits.size() && isFocused(); ++i) {
        const char byte = edits[i];
        if (byte == kEndEdit || byte == '\r') {
            // Typing ab and then kEndEdit reports one value change with ab, then the end of the
            // edit.
            if (changed)
                ReportChange();
            changed = false;
            DeactivateInputField();
        } else if (byte == kErase) {
            changed |= _caret > 0;
            EraseBeforeCaret();
        } else if (!IsControl(byte)) {
            _text.insert(_caret++, 1, byte);
            changed = true;
        }
    }
    if (changed)
        ReportChange();
}

void TextInputField::EraseBeforeCaret() {
    std::size_t start = _caret;
    // Passes the later bytes of a character before its first one: after a one-byte and a two-byte
    // letter the caret goes from 3 to 2, then to 1, and two bytes are erased.
    while (start > 0 && IsContinuationByte(_text[start - 1]))
        --start;
    if (start > 0)
        --start;
    _text.erase(start, _caret - start);
    _caret = start;
}

void TextInputField::ReportChange() {
    _listeners.Notify([this](ITextInputListener& listener) { listener.OnValueChanged(_text); });
}

// A field that goes away loses the focus without reporting: its listeners may be going too.
void TextInputField::OnEnable() {
    ShownPartChanges::Note();
}

void TextInputField::OnDisable() {
    ShownPartChanges::Note();
    if (isFocused())
        g_focused = nullptr;
}

}  // namespace engine
