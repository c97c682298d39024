#include "platform/render/ScreenKeys.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/KeyHints.h"
#include "platform/engine/ui/TextInputField.h"
#include "platform/engine/ui/TextLabel.h"
#include "platform/input/InputManager.h"
#include "platform/input/KeyboardDevice.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace render {
namespace {

using engine::Button;
using engine::Canvas;
using engine::KeyHints;
using engine::SceneObject;
using engine::ScreenFocus;
using engine::TextInputField;
using engine::TextLabel;

// The menu's map presses "Go" with Enter and "Open" with K; the play map steers with the arrows.
input::InputConfig Config() {
    return input::ParseInputConfig(nlohmann::json::parse(R"({
      "keyHoldSeconds": 0.5,
      "actions": [{"name": "Go", "id": 1}, {"name": "Open", "id": 2}, {"name": "Steer", "id": 3, "hint": "steer"}],
      "categories": [{"name": "Menu", "id": 1}, {"name": "Play", "id": 2}],
      "customControllers": [],
      "screenKeys": {"next": ["Tab", "Down"], "previous": ["Up"], "press": ["Enter", "Space"]},
      "maps": [
        {"id": 1, "category": "Menu", "axes": [],
         "buttons": [{"action": "Go", "element": "Enter"}, {"action": "Open", "element": "K"}]},
        {"id": 2, "category": "Play", "buttons": [],
         "axes": [{"action": "Steer", "positive": "Right", "negative": "Left"}]}
      ]})"),
                                   "keys.json");
}

class Clicks final : public engine::IViewEventHandler {
public:
    void OnViewEvent() override { ++count; }
    int count = 0;
};

// A menu with two buttons and a dialog over it with a command button and a name field, played from
// a terminal's keyboard. A frame lasts as long as a key is held, so every key typed goes down; a key
// typed in two frames in a row is held, and goes down once, as is a key pressed for a button.
class ScreenKeysTest : public ::testing::Test {
protected:
    ScreenKeysTest() {
        input.AddDevice(keyboard);
        input.GetPlayer(0).SetMapsEnabled(true, 1);
        menu.AddComponent<Canvas>();
        AddButton(menu, "Play", "Go");
        AddButton(menu, "Open", "Open");
        menuHints = &AddHints(menu);
        dialog.AddComponent<Canvas>().sortingOrder(1);
        AddButton(dialog, "Claim", "").onClick({&claims});
        field = &scene.CreateObject("Name", &dialog).AddComponent<TextInputField>();
        dialogHints = &AddHints(dialog);
        dialog.SetActive(false);
    }

    Button& AddButton(SceneObject& canvas, const char* caption, const char* action) {
        SceneObject& object = scene.CreateObject(caption, &canvas);
        scene.CreateObject("Caption", &object).AddComponent<TextLabel>().text(caption);
        auto& button = object.AddComponent<Button>();
        button.action(action);
        return button;
    }
    TextLabel& AddHints(SceneObject& canvas) {
        SceneObject& object = scene.CreateObject("Keys", &canvas);
        auto& label = object.AddComponent<TextLabel>();
        object.AddComponent<KeyHints>().label(label);
        return label;
    }

    // One frame with the terminal's `bytes`: the actions that went down in it ("Go", "Open").
    std::string Frame(std::string_view bytes = {}) {
        keyboard.Feed(bytes);
        now += 0.5;
        input.Update(now);
        keys.Update();
        std::string pressed;
        for (const auto& [name, id] : input.config().actionIds)
            if (input.GetPlayer(0).GetButtonDown(id))
                pressed += name;
        keys.ShowHints();
        return pressed;
    }
    std::string Selected() const {
        const ScreenFocus::Control* selected = keys.focus().selected();
        return selected == nullptr ? "" : selected->part().sceneObject().name();
    }

    engine::Engine engine{engine::test_support::TestSettings()};
    engine::Scene& scene = engine.scenes().CreateScene("Screens");
    SceneObject& menu = scene.CreateObject("Menu");
    SceneObject& dialog = scene.CreateObject("Dialog");
    input::InputManager input{Config()};
    input::KeyboardDevice keyboard{input.config()};
    ScreenKeys keys{input};
    Clicks claims;
    TextInputField* field = nullptr;
    TextLabel* menuHints = nullptr;
    TextLabel* dialogHints = nullptr;
    double now = 0.0;
};

TEST_F(ScreenKeysTest, TheFocusStartsOnTheEnterButtonMovesRoundAndPressesWhatItIsOn) {
    EXPECT_EQ(Frame(), "");
    EXPECT_EQ(Selected(), "Play") << "the button Enter presses through the map";
    EXPECT_EQ(Frame("\r"), "Go");
    EXPECT_EQ(Frame("\t"), "");
    EXPECT_EQ(Selected(), "Open");
    EXPECT_EQ(Frame("\r"), "Open") << "Enter presses the focused button's action, not its own";
    Frame();
    EXPECT_EQ(Frame(" "), "Open");
    EXPECT_EQ(Frame("\x1b[B"), "");  // Down, round the end
    EXPECT_EQ(Selected(), "Play");
    EXPECT_EQ(Frame("\x1b[A"), "");  // Up
    EXPECT_EQ(Selected(), "Open");
    EXPECT_EQ(Frame("k"), "Open") << "a map's own key works as before";
}

TEST_F(ScreenKeysTest, ADialogOverTheMenuKeepsTheMenusKeysAndTakesEnterForItsOwnButton) {
    Frame();
    dialog.SetActive(true);
    EXPECT_EQ(Frame("k"), "") << "K opens nothing under the dialog";
    EXPECT_EQ(Selected(), "Claim");
    EXPECT_EQ(Frame("\r"), "") << "Enter starts nothing under the dialog";
    EXPECT_EQ(claims.count, 1);
    dialog.SetActive(false);
    Frame();
    EXPECT_EQ(Frame("\r"), "Go");
    EXPECT_EQ(claims.count, 1);
}

TEST_F(ScreenKeysTest, ASelectedFieldIsEditedAndTypingAfterItsEndEditsOn) {
    dialog.SetActive(true);
    Frame("\t");
    EXPECT_EQ(Selected(), "Name");
    EXPECT_TRUE(field->isFocused()) << "selecting the field gives it the text focus";
    Frame("An \r");  // Space is a space in the field; Enter ends the edit
    EXPECT_EQ(field->text(), "An ");
    EXPECT_FALSE(field->isFocused());
    Frame("n");  // a rejected name: the player types on
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "An n");
    Frame("\t");
    EXPECT_FALSE(field->isFocused()) << "moving away ends the edit";
    EXPECT_EQ(Selected(), "Claim");
    Frame();
    Frame("\t");
    Frame("\r");
    EXPECT_FALSE(field->isFocused());
    Frame();
    Frame("\r");  // Enter on the field gives it the focus again, without ending the edit at once
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(claims.count, 0);
}

// Keys that come in one read, as a paste does, arrive in one frame with the Enter among them. The
// dialog's own button takes Enter's action, as a form's OK does.
TEST_F(ScreenKeysTest, TextTypedInTheFrameOfTheEnterOnAFieldGoesIntoTheField) {
    AddButton(dialog, "OK", "Go");
    dialog.SetActive(true);
    Frame("\t");
    Frame();
    Frame("\t");
    ASSERT_EQ(Selected(), "Name");
    Frame("An\r");
    ASSERT_FALSE(field->isFocused());
    Frame();
    EXPECT_EQ(Frame("\rn"), "") << "the Enter opens the edit, and does no more";
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "Ann") << "the n typed after it goes in";
    Frame("\x7f\r");
    Frame();
    EXPECT_EQ(Frame("a\r"), "Go") << "the a typed first opens the edit, and the Enter after it ends it";
    EXPECT_EQ(field->text(), "Ana");
    EXPECT_FALSE(field->isFocused());
}

TEST_F(ScreenKeysTest, TheHintsNameTheKeysOfTheScreenInFrontAndNoneOfACoveredOne) {
    Frame();
    EXPECT_EQ(menuHints->text(), "K Open \u00b7 Tab/\u2193/\u2191 choose \u00b7 Enter/Space press");
    dialog.SetActive(true);
    Frame();
    EXPECT_EQ(menuHints->text(), "");
    EXPECT_EQ(dialogHints->text(), "Tab/\u2193/\u2191 choose \u00b7 Enter/Space press");
    dialog.SetActive(false);
    menu.SetActive(false);
    SceneObject& hud = scene.CreateObject("Hud");
    hud.AddComponent<Canvas>();
    TextLabel& hudHints = AddHints(hud);
    input.GetPlayer(0).SetAllMapsEnabled(false);
    input.GetPlayer(0).SetMapsEnabled(true, 2);
    EXPECT_EQ(Frame("\x1b[C"), "");  // with no control on screen the arrows steer
    EXPECT_FLOAT_EQ(input.GetPlayer(0).GetAxis(3), 1.0f);
    EXPECT_EQ(hudHints.text(), "\u2190\u2192 steer");
}

}  // namespace
}  // namespace render
