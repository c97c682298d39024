#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "platform/binding/BindingContextHolder.h"
#include "platform/binding/BoundCollection.h"
#include "platform/binding/BoundProperty.h"
#include "platform/binding/ContextSchema.h"
#include "platform/binding/ValueSetters.h"
#include "platform/engine/ui/TextInputField.h"
#include "platform/engine/ui/TextLabel.h"

namespace engine {
class ComponentTypes;
}

namespace binding::test_support {

// One row of a list.
class Row final : public BindingContext {
public:
    std::string Name() const { return nameProperty.Value(); }
    void Name(std::string value) { nameProperty.Value(std::move(value)); }
    void Pick() { ++picks; }

    static auto Bindings() {
        return std::tuple(Bind("Name", &Row::nameProperty), BindCommand("Pick", &Row::Pick));
    }

    int picks = 0;

private:
    BoundProperty<std::string> nameProperty;
};

// A small dialog nested in the screen.
class Dialog final : public BindingContext {
public:
    void IsOpened(bool value) { isOpenedProperty.Value(value); }
    static auto Bindings() { return std::tuple(Bind("IsOpened", &Dialog::isOpenedProperty)); }

private:
    BoundProperty<bool> isOpenedProperty;
};

// A screen with a value of each kind, a nested dialog, a list of rows and a command.
class Screen final : public BindingContext {
public:
    Screen();

    std::string Title() const { return titleProperty.Value(); }
    void Title(std::string value) { titleProperty.Value(std::move(value)); }
    void IsActive(bool value) { isActiveProperty.Value(value); }
    void Dialog(std::shared_ptr<test_support::Dialog> value) { dialogProperty.Value(std::move(value)); }
    BoundCollection<Row>& Rows() const { return *rowsProperty.Value(); }
    void Close() { ++closes; }

    void Activate() override { ++activations; }
    void Deactivate() override { ++deactivations; }

    static auto Bindings() {
        return std::tuple(Bind("Title", &Screen::titleProperty), Bind("IsActive", &Screen::isActiveProperty),
                          Bind("Dialog", &Screen::dialogProperty), Bind("Rows", &Screen::rowsProperty),
                          BindCommand("Close", &Screen::Close));
    }

    int activations = 0;
    int deactivations = 0;
    int closes = 0;

private:
    BoundProperty<std::string> titleProperty;
    BoundProperty<bool> isActiveProperty;
    BoundProperty<std::shared_ptr<test_support::Dialog>> dialogProperty;
    BoundProperty<std::shared_ptr<BoundCollection<Row>>> rowsProperty;
};

using ScreenHolder = ContextHolder<Screen>;

// Writes a bound text into a label.
class TextSetter final : public ComponentValueSetter<engine::TextLabel, std::string> {
protected:
    void OnValueChanged(engine::TextLabel& label, const std::string& value) override { label.text(value); }
};

// Shows or hides its target object with a bound flag; it keeps listening while inactive.
class ShowSetter final : public ObjectValueSetter<bool> {
protected:
    bool listensWhileInactive() const override { return true; }
    void OnValueChanged(engine::SceneObject& target, const bool& value) override { target.SetActive(value); }
};

// Reports every change of an input field's text.
class TypedTextProvider final : public ComponentValueProvider<engine::TextInputField, std::string>,
                                private engine::ITextInputListener {
protected:
    void Connect(engine::TextInputField& field) override { field.AddListener(*this); }
    void Disconnect(engine::TextInputField& field) override { field.RemoveListener(*this); }

private:
    void OnValueChanged(const std::string& text) override { ReportValue(text); }
    void OnEndEdit(const std::string&) override {}
};

// "ScreenHolder", "TextSetter", "ShowSetter", "TypedTextProvider", and the library's own parts.
void RegisterTestParts(engine::ComponentTypes& types);

}  // namespace binding::test_support
