#pragma once

#include <string>

#include "platform/binding/ValueSetters.h"
#include "platform/engine/ui/TextInputField.h"

namespace crowd {

// Reports the input field's current text to the bound property: after every change of the text,
// or, with `OnlyUpdateValueOnEndEdit`, only when an edit ends. Editor fields:
// "OnlyUpdateValueOnEndEdit" (default false), and the provider's own.
class TextInputFieldTextProvider final
    : public binding::ComponentValueProvider<engine::TextInputField, std::string>,
      private engine::ITextInputListener {
public:
    bool OnlyUpdateValueOnEndEdit() const { return _onlyUpdateValueOnEndEdit; }
    void OnlyUpdateValueOnEndEdit(bool value) { _onlyUpdateValueOnEndEdit = value; }

    void ReadSettings(const engine::FieldReader& fields) {
        _onlyUpdateValueOnEndEdit = fields.ReadBool("OnlyUpdateValueOnEndEdit", false);
        ReadFields(fields);
    }

protected:
    void Connect(engine::TextInputField& field) override { field.AddListener(*this); }
    void Disconnect(engine::TextInputField& field) override { field.RemoveListener(*this); }

private:
    void OnValueChanged(const std::string& text) override {
        if (!_onlyUpdateValueOnEndEdit)
            ReportValue(text);
    }
    void OnEndEdit(const std::string& text) override {
        if (_onlyUpdateValueOnEndEdit)
            ReportValue(text);
    }

    bool _onlyUpdateValueOnEndEdit = false;
};

}  // namespace crowd
