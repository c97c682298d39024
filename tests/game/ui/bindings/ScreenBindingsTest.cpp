/*
 * Loads small scenes from JSON text and checks how screen components carry values between a view
 * model, Panel, and the objects on screen. The fixture registers the component types, Load builds
 * a root with a PanelHolder and the given children, and Inject hands the panel to that holder.
 * From then on a write to a panel property must show in the bound component, and text typed into a
 * field must reach its property. Load comes before Inject and Part, which both go through root.
 * Tween tests move time by hand with the shared TweenRunner.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "game/ui/bindings/InjectableContextHolder.h"
#include "game/ui/bindings/ScreenBindings.h"
#include "platform/binding/BoundProperty.h"
#include "platform/binding/ContextSchema.h"
#include "platform/engine/DataError.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneFileReader.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/TextInputField.h"
#include "platform/engine/ui/TextLabel.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/TweenComponents.h"
#include "tests/TestNames.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace crowd {
namespace {

// A view model with a property for each kind of binding.
class Panel final : public binding::BindingContext {
public:
    template <class T>
    using Property = binding::BoundProperty<T>;

    // The counters let a test check that the holder activates the panel once and deactivates it
    // once.
    void Activate() override { ++activations; }
    void Deactivate() override { ++deactivations; }

    // Pairs the names that scenes write in their "path" fields with the members. A path with a
    // name that the panel lacks stops the load.
    static auto Bindings() {
        return std::tuple(binding::Bind("Title", &Panel::Title), binding::Bind("Tint", &Panel::Tint),
                          binding::Bind("IsHighlighted", &Panel::IsHighlighted),
                          binding::Bind("Term", &Panel::Term), binding::Bind("IsOpened", &Panel::IsOpened),
                          binding::Bind("IsHidden", &Panel::IsHidden), binding::Bind("Name", &Panel::Name));
    }

    Property<std::string> Title;
    Property<engine::Color> Tint;
    Property<bool> IsHighlighted;
    Property<std::string> Term;
    Property<bool> IsOpened;
    Property<bool> IsHidden;
    Property<std::string> Name;
    int activations = 0;
    int deactivations = 0;
};

// Gives the template instance a class of its own, to be registered under the name that Load writes
// into its scenes.
class PanelHolder final : public InjectableContextHolder<Panel> {};

// Colours as JSON text to be pasted into a scene. They have three parts, and the tests expect an
// alpha of 1 after loading.
constexpr const char* kRed = "[1, 0, 0]";
constexpr const char* kGrey = "[0.5, 0.5, 0.5]";

class ScreenBindingsTest : public ::testing::Test {
protected:
    // Scenes name their components as strings, so the types must be registered before a test calls
    // Load.
    ScreenBindingsTest() {
        RegisterScreenBindings(engine.componentTypes());
        tween::RegisterTweenComponents(engine.componentTypes());
        engine.componentTypes().Register<PanelHolder>("PanelHolder");
    }
    // The runner outlives the test, so a tween left in it would be stepped by the next one. This
    // body runs before the members are destroyed, so the tweens end while the engine and its scene
    // still exist.
    ~ScreenBindingsTest() override { tween::TweenRunner::shared().KillAll(); }

    // A panel with one child object per view, each with the given components.
    engine::SceneObject& Load(const std::string& views) {
        const std::string text = R"({"objects": [{"name": "Panel", "components": [{"type": "PanelHolder"}],
            "children": [)" + views +
                                 "]}]}";
        auto content = engine::SceneFileReader("scenes/Panel.json", engine.resources())
                           .ReadScene(nlohmann::json::parse(text));
        // The object moves into the scene, and root only points to it there.
        root = &scene.Add(std::move(content.roots.at(0)));
        return *root;
    }
    void Inject() { root->GetComponent<PanelHolder>()->Construct(panel); }
    template <class T>
    T& Part(const char* object) const {
        // The named object and a component of type T must be in the loaded scene, as both results
        // are dereferenced directly.
        return *root->Find(object)->GetComponent<T>();
    }

    // Declared before `scene`, whose initializer uses it; members are initialized in the order of
    // their declaration.
    engine::Engine engine{engine::test_support::TestSettings()};
    engine::Scene& scene = engine.scenes().CreateScene("Screens");
    engine::SceneObject* root = nullptr;
    // The test keeps its own share, so the counters can still be read after the holder has been
    // destroyed.
    std::shared_ptr<Panel> panel = std::make_shared<Panel>();
};

TEST_F(ScreenBindingsTest, LabelsTakeTheirTextColourAndTerm) {
    Load(
        R"({"name": "Title", "components": [{"type": "TextLabel"}, {"type": "LabelTextSetter", "fields": {"path": "Title"}},
                {"type": "LabelTextColorSetter", "fields": {"path": "Tint"}}]},
            {"name": "Day", "components": [{"type": "TextLabel"},
                {"type": "LocalizedLabel", "fields": {"table": "Terms"}},
                {"type": "LocalizeBinding", "fields": {"path": "Term"}}]})");
    Inject();
    panel->Title.Value("Results");
    panel->Tint.Value({0, 1, 0, 1});
    panel->Term.Value("Day2");
    EXPECT_EQ(Part<engine::TextLabel>("Title").text(), "Results");
    EXPECT_EQ(Part<engine::TextLabel>("Title").color(), (engine::Color{0, 1, 0, 1}));
    // "Day2" is a key into the "Terms" table, so the label shows the text found there and not the
    // value of the property.
    EXPECT_EQ(Part<engine::TextLabel>("Day").text(), "Day 2");
}

TEST_F(ScreenBindingsTest, ABoolColourSwitcherColoursItsLabelThenTheOthers) {
    Load(std::string(
             R"({"name": "Name", "components": [{"type": "TextLabel"}, {"type": "LabelBoolColorSwitcher",
                "fields": {"path": "IsHighlighted", "_activeColor": )") +
         kRed + R"(, "_inactiveColor": )" + kGrey +
         R"(, "_labels": [{"object": "Panel/Score", "component": "TextLabel"}]}}]},
            {"name": "Score", "components": [{"type": "TextLabel"}]},
            {"name": "Alone", "components": [{"type": "TextLabel"}, {"type": "LabelBoolColorSwitcher",
                "fields": {"path": "IsHighlighted", "_activeColor": )" +
         kRed + R"(, "_inactiveColor": )" + kGrey + "}}]}");
    Inject();  // false at first: the inactive colour
    const engine::Color red{1, 0, 0, 1};
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
    // Score has no binding of its own; its colour comes from the switcher on Name, which lists it
    // in _labels.
    EXPECT_EQ(Part<engine::TextLabel>("Score").color(), grey);
    panel->IsHighlighted.Value(true);
    EXPECT_EQ(Part<engine::TextLabel>("Name").color(), red);
    EXPECT_EQ(Part<engine::TextLabel>("Score").color(), red);
    EXPECT_EQ(Part<engine::TextLabel>("Alone").color(), red);  // with no further labels, only its own
}

// Which of the three tween bindings acts on which value.
struct TweenCase {
    const char* binding;
    bool value;
    bool playing;    // afterwards the animation plays
    bool backwards;  // and plays backwards
};

// The open/close binding acts on both values, while the other two start the animation on true and
// leave it at rest on false. `backwards` is not compared in the rows where `playing` is false.
const TweenCase kTweenCases[] = {
    {"TweenOpenCloseBinding", true, true, false}, {"TweenOpenCloseBinding", false, true, true},
    {"TweenPlayBinding", true, true, false},      {"TweenPlayBinding", false, false, false},
    {"TweenPlayBackBinding", true, true, true},   {"TweenPlayBackBinding", false, false, false},
};

class TweenBindingTest : public ScreenBindingsTest, public ::testing::WithParamInterface<TweenCase> {};

TEST_P(TweenBindingTest, ActsOnTheValuesItTakes) {
    const TweenCase& tweenCase = GetParam();
    Load(std::string(R"({"name": "Window", "components": [{"type": "CanvasGroup"}, {"type": "TweenAnimation",
             "fields": {"kind": "Fade", "from": 0, "to": 1, "duration": 1}}, {"type": ")") +
         tweenCase.binding + R"(", "fields": {"path": "IsOpened"}}]})");
    auto& animation = Part<tween::TweenAnimation>("Window");
    // Starts from the opposite value, so that the write under test is a change in every case.
    panel->IsOpened.Value(!tweenCase.value);
    Inject();
    animation.Restart();  // half way open, then the value arrives
    tween::TweenRunner::shared().Step(0.5f);
    // Ends whatever was started by the first value or by Restart. If the animation plays after the
    // next write, the binding has started it.
    animation.Complete();

    panel->IsOpened.Value(tweenCase.value);
    EXPECT_EQ(animation.isPlaying(), tweenCase.playing) << tweenCase.binding;
    if (tweenCase.playing) {
        EXPECT_EQ(animation.isBackwards(), tweenCase.backwards) << tweenCase.binding;
    }
}

INSTANTIATE_TEST_SUITE_P(Bindings, TweenBindingTest, ::testing::ValuesIn(kTweenCases),
                         (test_names::ByFields<&TweenCase::binding, &TweenCase::value>{}));

TEST_F(ScreenBindingsTest, TheOpenCloseBindingClosesFromWhereTheAnimationIs) {
    Load(R"({"name": "Window", "components": [{"type": "CanvasGroup"}, {"type": "TweenAnimation",
             "fields": {"kind": "Fade", "from": 0, "to": 1, "duration": 1, "ease": "Linear"}},
             {"type": "TweenOpenCloseBinding", "fields": {"path": "IsOpened"}}]})");
    Inject();
    panel->IsOpened.Value(true);
    tween::TweenRunner::shared().Step(0.4f);
    panel->IsOpened.Value(false);
    tween::TweenRunner::shared().Step(0.1f);
    // With a linear fade of 1 second, 0.4 seconds of opening give an alpha of 0.4, and 0.1 seconds
    // of closing take it back to 0.3. Closing from the fully open end would give 0.9.
    EXPECT_FLOAT_EQ(Part<engine::CanvasGroup>("Window").alpha(), 0.3f);
}

TEST_F(ScreenBindingsTest, AnInvertedSetterShowsItsObjectAgainOnlyWhenItKeepsListening) {
    Load(R"({"name": "Keeps", "components": [{"type": "InvertedActiveSetter",
                "fields": {"path": "IsHidden", "DontDisableOnInactive": true}}]},
            {"name": "Stops", "components": [{"type": "InvertedActiveSetter", "fields": {"path": "IsHidden"}}]})");
    Inject();
    // The setter is inverted, so true hides both objects.
    panel->IsHidden.Value(true);
    EXPECT_FALSE(root->Find("Keeps")->activeSelf());
    EXPECT_FALSE(root->Find("Stops")->activeSelf());

    // DontDisableOnInactive keeps the first binding attached while its object is inactive, so this
    // write reaches it and shows the object again.
    panel->IsHidden.Value(false);
    EXPECT_TRUE(root->Find("Keeps")->activeSelf());
    EXPECT_FALSE(root->Find("Stops")->activeSelf());  // it stopped listening when it hid itself
}

TEST_F(ScreenBindingsTest, TheInputFieldProviderReportsEveryKeystrokeOrOnlyTheEndOfTheEdit) {
    Load(R"({"name": "Typed", "components": [{"type": "TextInputField"},
                {"type": "TextInputFieldTextProvider", "fields": {"path": "Title"}}]},
            {"name": "Ended", "components": [{"type": "TextInputField"},
                {"type": "TextInputFieldTextProvider", "fields": {"path": "Name", "OnlyUpdateValueOnEndEdit": true}}]})");
    Inject();
    auto& typed = Part<engine::TextInputField>("Typed");
    typed.ActivateInputField();
    typed.Type("Al");
    // The edit has not ended yet, so the provider has passed the text on while it was being typed.
    EXPECT_EQ(panel->Title.Value(), "Al");

    auto& ended = Part<engine::TextInputField>("Ended");
    ended.ActivateInputField();
    ended.Type("Bo");
    ended.Type("b");
    EXPECT_EQ(panel->Name.Value(), "");  // nothing while the player types
    // The newline ends the edit and does not become part of the text: the property gets "Bob",
    // gathered from both calls to Type.
    ended.Type("\n");
    EXPECT_EQ(panel->Name.Value(), "Bob");
}

TEST_F(ScreenBindingsTest, AHolderGetsItsViewModelOnlyFromTheContainer) {
    Load(
        R"({"name": "Title", "components": [{"type": "TextLabel"}, {"type": "LabelTextSetter", "fields": {"path": "Title"}}]})");
    auto& holder = *root->GetComponent<PanelHolder>();
    EXPECT_EQ(holder.context(), nullptr);  // it makes none by itself
    // A refused null leaves the holder usable, as the Construct with a real panel below shows.
    EXPECT_THROW(holder.Construct(nullptr), std::invalid_argument);

    // Set before the panel is handed over, so the label can be right only if the binding takes the
    // current value when it attaches and does not wait for a change.
    panel->Title.Value("Hello");
    holder.Construct(panel);
    EXPECT_EQ(panel->activations, 1);
    EXPECT_EQ(Part<engine::TextLabel>("Title").text(), "Hello");

    root->Destroy();
    // The count is read after a whole frame, by which time the destruction must have taken effect.
    // root is not to be used from here on.
    engine.RunFrame();
    EXPECT_EQ(panel->deactivations, 1);
}

TEST_F(ScreenBindingsTest, ABindingToANameThePanelLacksIsRefusedAtLoad) {
    try {
        // There is no Inject here: the name is checked against the panel's type while the scene
        // loads, before any view model is given.
        Load(
            R"({"name": "Title", "components": [{"type": "TextLabel"}, {"type": "LabelTextSetter", "fields": {"path": "Subtitle"}}]})");
        FAIL();
    } catch (const engine::DataError& error) {
        // The error gives the path of the object from the root, then the component type with the
        // field, which leads straight to the place in the scene file.
        EXPECT_EQ(error.object(), "Panel/Title");
        EXPECT_EQ(error.field(), "LabelTextSetter.path");
        EXPECT_THAT(error.what(), ::testing::HasSubstr("'Subtitle': names no property of Panel"));
    }
}

}  // namespace
}  // namespace crowd
