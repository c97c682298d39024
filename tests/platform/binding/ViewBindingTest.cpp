/*
 * Runs setters, a provider and a command binding in a real engine scene and follows values between
 * view model and views. The fixture loads a scene whose holder starts empty; most tests then hand
 * it `screen`, after which setters carry values to the views, the provider carries typed text back
 * and the command calls a row's method. The parameterised tests load faulty scenes instead and
 * expect a DataError while loading.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/binding/CommandBinding.h"
#include "platform/engine/DataError.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneFileReader.h"
#include "tests/TestNames.h"
#include "tests/platform/binding/BindingTestSupport.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace binding {
namespace {

using test_support::Dialog;
using test_support::Screen;
using test_support::ScreenHolder;
using ::testing::HasSubstr;

// The holder is told not to make a context, so a test decides when the views get one. The Title
// label and the Name input field share the path "Title", so typed text can be seen arriving in the
// label.
constexpr const char* kScreenFile = R"({"objects": [{"name": "Screen",
    "components": [{"type": "ScreenHolder", "fields": {"createContext": false}}], "children": [
    {"name": "Title", "components": [{"type": "TextLabel"}, {"type": "TextSetter", "fields": {"path": "Title"}}]},
    {"name": "Row2", "components": [{"type": "TextLabel"},
        {"type": "TextSetter", "fields": {"path": "Rows[2].Name"}}]},
    {"name": "Dialog", "components": [{"type": "ShowSetter", "fields": {"path": "Dialog.IsOpened"}}]},
    {"name": "Name", "components": [{"type": "TextInputField"},
        {"type": "TypedTextProvider", "fields": {"path": "Title"}}]},
    {"name": "Pick", "components": [{"type": "CommandBinding", "fields": {"command": "Rows[1].Pick"}}]}]}]})";

// The members initialise in the order they are declared, and each step needs the one before:
// engine, registered types, scene, loaded objects.
class ViewBindingTest : public ::testing::Test {
protected:
    engine::SceneObject& Load(const std::string& text) {
        // The text is parsed from memory; the path given here is the file name that load errors
        // report. Only the first root object is added to the scene.
        engine::SceneFileContent content = engine::SceneFileReader("scenes/Screen.json", engine.resources())
                                               .ReadScene(nlohmann::json::parse(text));
        return scene.Add(std::move(content.roots.at(0)));
    }
    const std::string& Text(const char* object) const {
        // Both lookups are dereferenced unchecked, so the named object must exist and carry a
        // TextLabel.
        return root->Find(object)->GetComponent<engine::TextLabel>()->text();
    }
    ScreenHolder& holder() const { return *root->GetComponent<ScreenHolder>(); }

    engine::Engine engine{engine::test_support::TestSettings()};
    // The comma expression lets a member initialiser make the call, so the types are known before
    // `root` loads a scene that names them.
    bool registered = (test_support::RegisterTestParts(engine.componentTypes()), true);
    engine::Scene& scene = engine.scenes().CreateScene("Screens");
    engine::SceneObject* root = &Load(kScreenFile);
    std::shared_ptr<Screen> screen = std::make_shared<Screen>();
};

TEST_F(ViewBindingTest, ViewsShowTheViewModelOnceTheHolderHasIt) {
    screen->Title("Crowd");
    EXPECT_EQ(Text("Title"), "");  // no view model yet: the views stay as the scene made them

    holder().Context(screen);
    EXPECT_EQ(Text("Title"), "Crowd");
    screen->Title("Results");
    screen->Rows()[2].Name("Ann");
    EXPECT_EQ(Text("Title"), "Results");
    EXPECT_EQ(Text("Row2"), "Ann");
}

TEST_F(ViewBindingTest, ASetterThatKeepsListeningShowsItsOwnObjectAgain) {
    holder().Context(screen);
    engine::SceneObject& dialog = *root->Find("Dialog");
    EXPECT_FALSE(dialog.activeSelf());  // the dialog's flag starts false

    auto opened = std::make_shared<Dialog>();
    opened->IsOpened(true);
    screen->Dialog(opened);  // a new nested view model: the view follows it
    EXPECT_TRUE(dialog.activeSelf());
    // The false hides the very object the setter sits on. It hears the following true only because
    // ShowSetter listens while inactive; otherwise the dialog would stay hidden.
    opened->IsOpened(false);
    opened->IsOpened(true);
    EXPECT_TRUE(dialog.activeSelf());
}

TEST_F(ViewBindingTest, ARowViewFollowsTheItemNowAtItsIndex) {
    holder().Context(screen);
    screen->Rows()[2].Name("Ann");
    screen->Rows().Clear();  // the items go; the view lets them go too
    // With no item at index 2 the label keeps its last text instead of being emptied.
    EXPECT_EQ(Text("Row2"), "Ann");

    for (int i = 0; i < 3; ++i)
        screen->Rows().Add(std::make_shared<test_support::Row>());
    // The setter has to be listening to the new third row by now, not to the one that was cleared.
    screen->Rows()[2].Name("Bo");
    EXPECT_EQ(Text("Row2"), "Bo");
}

TEST_F(ViewBindingTest, ASetterStopsListeningWhileItsObjectIsInactive) {
    holder().Context(screen);
    root->Find("Title")->SetActive(false);
    screen->Title("while hidden");
    // The label still has the empty title it was given before it was hidden.
    EXPECT_EQ(Text("Title"), "");

    root->Find("Title")->SetActive(true);  // it catches up when it listens again
    EXPECT_EQ(Text("Title"), "while hidden");
}

TEST_F(ViewBindingTest, AProviderWritesWhatTheViewHolds) {
    holder().Context(screen);
    auto& field = *root->Find("Name")->GetComponent<engine::TextInputField>();
    field.ActivateInputField();
    // The text goes from the field through the provider into the Title property, and from there
    // through the TextSetter into the label.
    field.Type("Zed");
    EXPECT_EQ(screen->Title(), "Zed");
    EXPECT_EQ(Text("Title"), "Zed");

    root->Find("Name")->SetActive(false);  // an inactive provider has let its field go
    field.text("Quiet");
    EXPECT_EQ(screen->Title(), "Zed");
}

TEST_F(ViewBindingTest, ACommandIsCalledByName) {
    auto& pick = *root->Find("Pick")->GetComponent<CommandBinding>();
    pick.Invoke();  // without a view model nothing happens
    holder().Context(screen);
    pick.OnViewEvent();
    // One pick, not two: the Invoke made before there was a view model is not kept for later.
    EXPECT_EQ(screen->Rows()[1].picks, 1);
    EXPECT_EQ(screen->Rows()[0].picks, 0);
}

TEST_F(ViewBindingTest, ADestroyedHolderDeactivatesItsViewModelAndLetsItGo) {
    holder().Context(screen);
    // Watches the screen without keeping it alive.
    std::weak_ptr<Screen> watched = screen;
    root->Destroy();
    // The effects of Destroy are checked after one frame, by which time the holder has deactivated
    // its view model exactly once.
    engine.RunFrame();
    EXPECT_EQ(screen->deactivations, 1);

    screen->Title("after");  // reaches no destroyed view
    screen->Rows()[2].Name("after");
    // This drops the fixture's own reference, so the screen expires only if neither holder nor
    // views still keep one.
    screen.reset();
    EXPECT_TRUE(watched.expired());
}

// Without a createContext field the registered reader falls back to true, so the context exists
// and has been activated once as soon as loading returns.
TEST_F(ViewBindingTest, AHolderMakesItsOwnViewModelUnlessTurnedOff) {
    engine::SceneObject& own =
        Load(R"({"objects": [{"name": "Own", "components": [{"type": "ScreenHolder"}]}]})");
    ASSERT_NE(own.GetComponent<ScreenHolder>()->context(), nullptr);
    EXPECT_EQ(own.GetComponent<ScreenHolder>()->context()->activations, 1);
    EXPECT_EQ(holder().context(), nullptr);  // the screen's holder is turned off
}

// The components are a JSON array for the faulty child object; the field is written as component
// type, dot, field name.
struct BadView {
    const char* components;
    const char* field;
    const char* problem;
};

// The third view has no TextLabel beside its setter, so the error falls on "target", a field the
// scene never mentions.
const BadView kBadViews[] = {
    {R"([{"type": "TextLabel"}, {"type": "TextSetter", "fields": {"path": "Subtitle"}}])", "TextSetter.path",
     "'Subtitle': names no property of Screen"},
    {R"([{"type": "TextLabel"}, {"type": "TextSetter", "fields": {"path": "IsActive"}}])", "TextSetter.path",
     "holds bool"},
    {R"([{"type": "TextSetter", "fields": {"path": "Title"}}])", "TextSetter.target", "needs a TextLabel"},
    {R"([{"type": "CommandBinding", "fields": {"command": "Rows[0].Open"}}])", "CommandBinding.command",
     "'Rows[0].Open': names no command of Row"},
};

// Deriving from the fixture brings the registered types and Load; the fixture's own good scene is
// loaded first.
class BadViewTest : public ViewBindingTest, public ::testing::WithParamInterface<BadView> {};

TEST_P(BadViewTest, IsRefusedAtLoadNamingTheObjectAndThePath) {
    const std::string file =
        std::string(R"({"objects": [{"name": "Screen", "components": [{"type": "ScreenHolder"}],
        "children": [{"name": "View", "components": )") +
        GetParam().components + "}]}]}";
    try {
        Load(file);
        FAIL() << "accepted " << GetParam().components;
    } catch (const engine::DataError& error) {
        EXPECT_EQ(error.file(), "scenes/Screen.json");
        // The object is given by its names from the root down, joined with a slash.
        EXPECT_EQ(error.object(), "Screen/View");
        EXPECT_EQ(error.field(), GetParam().field);
        EXPECT_THAT(error.what(), HasSubstr(GetParam().problem));
    }
}

// Two rows share the field TextSetter.path, so the problem is added to keep the test names
// distinct, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Views, BadViewTest, ::testing::ValuesIn(kBadViews),
                         (test_names::ByFields<&BadView::field, &BadView::problem>{}));

// The label is present and the path would fit a Screen; all that is lacking is a holder above the
// view.
TEST_F(ViewBindingTest, AViewWithoutAHolderAboveIsRefused) {
    EXPECT_THROW(Load(R"({"objects": [{"name": "Lone", "components": [{"type": "TextLabel"},
        {"type": "TextSetter", "fields": {"path": "Title"}}]}]})"),
                 engine::DataError);
}

}  // namespace
}  // namespace binding
