#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/ListenerList.h"

namespace engine {

// Hears the edits of a text input field; both calls pass the field's current text.
class ITextInputListener {
public:
    virtual void OnValueChanged(const std::string& text) = 0;
    virtual void OnEndEdit(const std::string& text) = 0;

protected:
    ~ITextInputListener() = default;
};

// A styled text input field: a UTF-8 text, a caret, and the focus. At most one field of the whole
// user interface has the focus; only the focused field takes typed input. Typed input is an edit
// stream (what the input devices report for a frame): text is inserted at the caret, '\b' erases
// the character before the caret, '\n' (or '\r') ends the edit, which reports the text and gives
// the focus up; other control characters are dropped. The caret stays at the end of what was typed.
class TextInputField : public Component {
public:
    static constexpr char kErase = '\b';
    static constexpr char kEndEdit = '\n';

    TextInputField() = default;
    ~TextInputField() override;

    // The field that has the focus, or nullptr.
    static TextInputField* focused();

    const std::string& text() const { return _text; }
    // Replaces the text (the caret goes to its end); a different text reports a value change.
    void text(std::string value);
    // The caret's place: a byte offset into `text()`, at the start of a character.
    std::size_t caretPosition() const { return _caret; }

    bool isFocused() const { return focused() == this; }
    // Gives this field the focus (taking it from another field, whose edit ends). A field that is
    // not active and enabled cannot take it.
    void ActivateInputField();
    // Gives the focus up: the edit ends and is reported. Nothing happens without the focus.
    void DeactivateInputField();

    // Applies an edit stream to the focused field; an unfocused field ignores it.
    void Type(std::string_view edits);

    // Listeners are called in the order they were added; one may remove itself while it is called.
    void AddListener(ITextInputListener& listener) { _listeners.Add(listener); }
    void RemoveListener(ITextInputListener& listener) { _listeners.Remove(listener); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReportChange();
    void EraseBeforeCaret();

    std::string _text;
    std::size_t _caret = 0;
    ListenerList<ITextInputListener> _listeners;
};

}  // namespace engine
