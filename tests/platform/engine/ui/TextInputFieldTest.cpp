/*
 * Exercises a text field inside a real engine and scene, checking its text, its caret, who holds
 * the focus and which events its listeners hear. The fixture puts one field in a scene and
 * attaches a log to it, so a test types or moves the focus and then compares the recorded events
 * in order. The focus is read through a static function and is shared between fields.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/TextInputField.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes every event it hears as "changed:<text>" or "ended:<text>".
class EditLog final : public ITextInputListener {
public:
    void OnValueChanged(const std::string& text) override { events.push_back("changed:" + text); }
    void OnEndEdit(const std::string& text) override { events.push_back("ended:" + text); }

    std::vector<std::string> events;
};

class TextInputFieldTest : public ::testing::Test {
protected:
    // The body runs after the members below are built in their declared order, so field already
    // refers to the new component.
    TextInputFieldTest() { field.AddListener(log); }

    // Declared before the engine and so destroyed after it: the listener outlives the engine's
    // teardown.
    EditLog log;
    Engine engine{test_support::TestSettings()};
    Scene& scene = engine.scenes().CreateScene("Form");
    TextInputField& field = scene.CreateObject("Name").AddComponent<TextInputField>();
};

TEST_F(TextInputFieldTest, TakesTypedTextOnlyWhileFocused) {
    field.Type("ignored");
    EXPECT_EQ(field.text(), "");

    field.ActivateInputField();
    ASSERT_TRUE(field.isFocused());
    field.Type("Ann");
    field.Type("a\x01");  // control characters are dropped
    EXPECT_EQ(field.text(), "Anna");
    EXPECT_EQ(field.caretPosition(), 4u);
    // One event for a Type call that changes the text, carrying the whole text so far, and none
    // for the call made without the focus.
    EXPECT_THAT(log.events, ElementsAre("changed:Ann", "changed:Anna"));
}

TEST_F(TextInputFieldTest, ErasesWholeCharactersBeforeTheCaret) {
    field.ActivateInputField();
    // Three erases empty the text, the two bytes of "ë" going together; the last two find nothing
    // and do no harm.
    field.Type("Zo\xc3\xab\b\b\b\b\b");  // "Zoë", then more erases than characters
    EXPECT_EQ(field.text(), "");
    field.Type("J\xc3\xa9r\b");
    EXPECT_EQ(field.text(), "J\xc3\xa9");
    // The caret counts bytes, not characters: one for "J" and two for "é".
    EXPECT_EQ(field.caretPosition(), 3u);
}

TEST_F(TextInputFieldTest, TheEndOfAnEditReportsTheTextAndGivesTheFocusUp) {
    field.ActivateInputField();
    field.Type("Bo\nlost");  // what follows the end goes nowhere
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(TextInputField::focused(), nullptr);
    EXPECT_EQ(field.text(), "Bo");
    EXPECT_THAT(log.events, ElementsAre("changed:Bo", "ended:Bo"));

    log.events.clear();
    field.DeactivateInputField();  // without the focus there is no edit to end
    EXPECT_THAT(log.events, IsEmpty());
}

TEST_F(TextInputFieldTest, OneFieldHasTheFocusAtATime) {
    auto& other = scene.CreateObject("Other").AddComponent<TextInputField>();
    field.ActivateInputField();
    field.Type("A");
    other.ActivateInputField();  // taking the focus ends the first field's edit
    EXPECT_TRUE(other.isFocused());
    EXPECT_FALSE(field.isFocused());
    EXPECT_THAT(log.events, ElementsAre("changed:A", "ended:A"));
    other.DeactivateInputField();
}

TEST_F(TextInputFieldTest, AFieldThatGoesAwayLosesTheFocusSilently) {
    field.ActivateInputField();
    field.sceneObject().SetActive(false);
    EXPECT_EQ(TextInputField::focused(), nullptr);
    EXPECT_THAT(log.events, IsEmpty());

    field.ActivateInputField();  // an inactive field cannot take the focus
    EXPECT_EQ(TextInputField::focused(), nullptr);
}

TEST_F(TextInputFieldTest, AListenerMayLeaveWhileItIsCalled) {
    class LeavesOnEnd final : public ITextInputListener {
    public:
        explicit LeavesOnEnd(TextInputField& field) : _field(field) {}
        void OnValueChanged(const std::string&) override { ++changes; }
        void OnEndEdit(const std::string&) override { _field.RemoveListener(*this); }
        int changes = 0;

    private:
        TextInputField& _field;
    } leaving(field);
    // The log is taken off and added again so that it comes after the listener that leaves: the
    // removal must not make the field skip the next one in line.
    field.RemoveListener(log);
    field.AddListener(leaving);
    field.AddListener(log);

    field.ActivateInputField();
    field.Type("x\n");
    // Setting the text from code is reported too, even without the focus. Only the log hears it,
    // as the other listener left at "ended:x" with its count at 1.
    field.text("y");
    EXPECT_EQ(leaving.changes, 1);
    EXPECT_THAT(log.events, ElementsAre("changed:x", "ended:x", "changed:y"));
}

}  // namespace
}  // namespace engine
