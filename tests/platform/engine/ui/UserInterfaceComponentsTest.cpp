/*
 * Builds interface parts from scene JSON and checks the values they end up with, or the error that
 * refuses them. Tests pass a JSON text through Read() and look the parts up in the objects that
 * come back. One group feeds a table of wrong parts through the same path and checks that the
 * error names the object, the field and the problem. The term tables come from the resources of an
 * engine made with the test settings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/DataError.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneFileReader.h"
#include "platform/engine/UserInterface.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/LocalizedLabel.h"
#include "platform/engine/ui/TextInputField.h"
#include "platform/engine/ui/TextLabel.h"
#include "tests/TestNames.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

class UserInterfaceComponentsTest : public ::testing::Test {
protected:
    // Tests take references out of the result's roots, so they keep the returned content in a
    // local for as long as they use them.
    SceneFileContent Read(const char* text) {
        return SceneFileReader("scenes/Screen.json", engine.resources())
            .ReadScene(nlohmann::json::parse(text));
    }

    Engine engine{test_support::TestSettings()};
};

TEST_F(UserInterfaceComponentsTest, ReadsEveryPartFromAScene) {
    SceneFileContent content = Read(R"({"objects": [{"name": "Screen", "components": [
        {"type": "Canvas", "fields": {"sortingOrder": 2}},
        {"type": "CanvasGroup", "fields": {"alpha": 0.25}}], "children": [
        {"name": "Title", "components": [{"type": "TextLabel", "fields": {"text": "Crowd", "color": [1, 0, 0]}}]},
        {"name": "Day", "components": [{"type": "TextLabel"},
            {"type": "LocalizedLabel", "fields": {"table": "Terms", "term": "Day2"}}]},
        {"name": "Name", "components": [{"type": "TextInputField", "fields": {"text": "Ann"}}]},
        {"name": "Start", "components": [{"type": "Button", "fields": {"action": "StartGame"}}]},
        {"name": "Fill", "components": [{"type": "RectTransform", "fields": {"width": 8, "pivotX": 0}}]}]}]})");
    SceneObject& screen = *content.roots.at(0);

    EXPECT_EQ(screen.GetComponent<Canvas>()->sortingOrder(), 2);
    EXPECT_FLOAT_EQ(screen.GetComponent<CanvasGroup>()->alpha(), 0.25f);
    auto* title = screen.Find("Title")->GetComponent<TextLabel>();
    EXPECT_EQ(title->text(), "Crowd");
    // The scene gives three numbers for the color; the fourth, alpha, is filled in as 1.
    EXPECT_EQ(title->color(), (Color{1, 0, 0, 1}));
    // The TextLabel has no text of its own in the scene. The LocalizedLabel beside it looks up
    // "Day2" in "Terms" and writes the translation into it.
    EXPECT_EQ(screen.Find("Day")->GetComponent<TextLabel>()->text(), "Day 2");
    EXPECT_EQ(screen.Find("Name")->GetComponent<TextInputField>()->text(), "Ann");
    EXPECT_EQ(screen.Find("Start")->GetComponent<Button>()->action(), "StartGame");
    const auto* fill = screen.Find("Fill")->GetComponent<RectTransform>();
    // Only width and pivotX are given: the height stays at 0 and pivotY at 0.5.
    EXPECT_EQ(fill->size(), (Vector2{8.0f, 0.0f}));
    EXPECT_EQ(fill->pivot(), (Vector2{0.0f, 0.5f}));
}

// Counts the view events it hears.
class ClickCounter final : public Component, public IViewEventHandler {
public:
    void OnViewEvent() override { ++clicks; }
    int clicks = 0;
};

TEST_F(UserInterfaceComponentsTest, AButtonWithClickPartsTellsThemAndNeedsNoAction) {
    // Has to come before Read(), because the scene names this type and the reader must know it by
    // then.
    engine.componentTypes().Register<ClickCounter>("ClickCounter");
    SceneFileContent content = Read(R"({"objects": [{"name": "Cell", "components": [
        {"type": "ClickCounter"}, {"type": "ClickCounter"},
        {"type": "Button", "fields": {"onClick": [{"object": "Cell", "component": "ClickCounter"}]}}]}]})");
    SceneObject& cell = *content.roots.at(0);
    const Button& button = *cell.GetComponent<Button>();
    // An onClick with an entry makes the action optional, and it then stays empty. An empty
    // onClick list does not, as kBadParts shows.
    EXPECT_EQ(button.action(), "");
    button.Click();
    button.Click();
    // The single onClick entry tells this counter once per click, so two clicks give 2 although
    // the object carries two counters.
    EXPECT_EQ(cell.GetComponent<ClickCounter>()->clicks, 2);
}

// One refused scene. The components are a JSON array that is spliced into an object, the field is
// the full "Type.field" the error must report, and the problem is a piece of its message.
struct BadPart {
    const char* components;
    const char* field;
    const char* problem;
};

// Each row breaks one rule. The pivots and alpha must lie from 0 to 1, so 1.5, -0.5 and 2 fail. A
// Button without an action is refused with onClick absent or empty, but a null entry is blamed on
// onClick itself. The last three rows include a TextLabel, since without one a LocalizedLabel is
// refused before its table matters.
const BadPart kBadParts[] = {
    {R"([{"type": "CanvasGroup", "fields": {"alpha": 1.5}}])", "CanvasGroup.alpha", "from 0 to 1"},
    {R"([{"type": "RectTransform", "fields": {"pivotX": -0.5}}])", "RectTransform.pivotX", "from 0 to 1"},
    {R"([{"type": "RectTransform", "fields": {"pivotY": 2}}])", "RectTransform.pivotY", "from 0 to 1"},
    {R"([{"type": "Button", "fields": {"action": ""}}])", "Button.action", "names no input action"},
    {R"([{"type": "Button"}])", "Button.action", "missing"},
    {R"([{"type": "Button", "fields": {"onClick": []}}])", "Button.action", "missing"},
    {R"([{"type": "Button", "fields": {"onClick": [null]}}])", "Button.onClick", "tells a view part"},
    {R"([{"type": "LocalizedLabel", "fields": {"table": "Terms"}}])", "LocalizedLabel.table",
     "needs a TextLabel"},
    {R"([{"type": "TextLabel"}, {"type": "LocalizedLabel", "fields": {"table": "Nowhere"}}])",
     "LocalizedLabel.table", "no data resource named 'Nowhere'"},
    {R"([{"type": "TextLabel"}, {"type": "LocalizedLabel", "fields": {"table": "NotTerms"}}])",
     "LocalizedLabel.table", "'Day1' is not a text"},
    {R"([{"type": "TextLabel"}, {"type": "LocalizedLabel", "fields": {"table": "Terms", "term": "Day9"}}])",
     "LocalizedLabel.term", "no term 'Day9'"},
};

class BadUserInterfacePartTest : public UserInterfaceComponentsTest,
                                 public ::testing::WithParamInterface<BadPart> {};

TEST_P(BadUserInterfacePartTest, IsRefusedNamingTheObjectAndField) {
    const std::string scene =
        std::string(R"({"objects": [{"name": "Screen", "components": )") + GetParam().components + "}]}";
    // A try block instead of EXPECT_THROW, because the error's object, field and message are all
    // checked. An exception of another type is not caught here and fails the test.
    try {
        Read(scene.c_str());
        FAIL() << "accepted " << GetParam().components;
    } catch (const DataError& error) {
        EXPECT_EQ(error.object(), "Screen");
        EXPECT_EQ(error.field(), GetParam().field);
        EXPECT_THAT(error.what(), HasSubstr(GetParam().problem));
    }
}

// Two rows share both "Button.action" and "missing", so the index is needed: GoogleTest wants each
// name in a suite to be unique.
INSTANTIATE_TEST_SUITE_P(Parts, BadUserInterfacePartTest, ::testing::ValuesIn(kBadParts),
                         (test_names::ByIndexAndFields<&BadPart::field, &BadPart::problem>{}));

TEST_F(UserInterfaceComponentsTest, ALocalizedLabelShowsTheTermItIsGiven) {
    SceneFileContent content = Read(R"({"objects": [{"name": "Day", "components": [{"type": "TextLabel"},
        {"type": "LocalizedLabel", "fields": {"table": "Terms"}}]}]})");
    SceneObject& day = *content.roots.at(0);
    auto& localized = *day.GetComponent<LocalizedLabel>();
    auto& label = *day.GetComponent<TextLabel>();
    // Created after the scene is read, so that the checks below concern the two term changes only.
    test_support::ConsoleCapture console;

    localized.term("Quit");
    EXPECT_EQ(label.text(), "Leave");
    EXPECT_TRUE(console.errors.empty());

    localized.term("Day7");  // a missing translation shows its key and is reported
    EXPECT_EQ(label.text(), "Day7");
    ASSERT_EQ(console.errors.size(), 1u);
    EXPECT_THAT(console.errors[0], HasSubstr("'Terms' has no term 'Day7'"));
}

}  // namespace
}  // namespace engine
