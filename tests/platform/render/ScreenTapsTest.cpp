/*
 * Taps points of a drawn picture and checks what the control under each point does. A button with
 * a known action puts it down in the input's next frame, its click handlers are told whether or
 * not it has one, and a text field takes the focus. The fixture builds the scene and hands the
 * same renderer, input manager and window device to the tap handler. The scene has to be drawn
 * before a tap, since a control's place is known from the drawing.
 */
#include "platform/render/ScreenTaps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/UserInterface.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/TextInputField.h"
#include "platform/input/InputManager.h"
#include "platform/render/InterfaceRenderer.h"
#include "platform/render/WindowInput.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "tests/platform/render/RenderTestSupport.h"

namespace render {
namespace {

using test_support::SmallScene;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A view part that counts the clicks it is told of.
class ClickCount final : public engine::IViewEventHandler {
public:
    void OnViewEvent() override { ++clicks; }
    int clicks = 0;
};

input::InputConfig MenuKeys() {
    return input::ParseInputConfig(nlohmann::json::parse(R"({
      "keyHoldSeconds": 0.5,
      "actions": [{"name": "Go", "id": 1}],
      "categories": [{"name": "Menu", "id": 1}],
      "customControllers": [],
      "maps": [{"id": 10, "category": "Menu", "axes": [], "buttons": [{"action": "Go", "element": "Enter"}]}]
    })"),
                                   "menu.json");
}

// One button in the middle of a canvas of the small scene's size, and a name field above it,
// drawn once so that their places are known; the window's device is the input's only one.
class ScreenTapsTest : public ::testing::Test {
protected:
    ScreenTapsTest() {
        engine::SceneObject& screen = small.scene.CreateObject("Screen");
        screen.AddComponent<engine::Canvas>();
        screen.AddComponent<engine::RectTransform>().size({SmallScene::kWidth, SmallScene::kHeight});
        // Positions count from the middle of the canvas with y growing upwards, so 50 puts the
        // field above the button.
        button = &AddPart(screen, "Button", {0.0f, 0.0f}).AddComponent<engine::Button>();
        field = &AddPart(screen, "Name", {0.0f, 50.0f}).AddComponent<engine::TextInputField>();
        input.AddDevice(device);
        input.GetPlayer(0).SetAllMapsEnabled(true);
    }

    engine::SceneObject& AddPart(engine::SceneObject& screen, const char* name, engine::Vector2 position) {
        engine::SceneObject& part = small.scene.CreateObject(name, &screen);
        part.transform().localPosition({position.x, position.y, 0.0f});
        part.AddComponent<engine::RectTransform>().size({60.0f, 20.0f});
        return part;
    }

    // After a frame with no key down, draws, taps `at` and runs the input's next frame; whether
    // "Go" went down in it.
    bool TapAndGo(engine::Vector2 at) {
        // This frame ends the press of an earlier call in the same test; without it the action
        // would still be held and would not go down anew.
        input.Update(0.0);
        interface.Draw(small.target);
        taps.Tap(at);
        input.Update(0.0);
        // 1 is the id that MenuKeys gives "Go".
        return input.GetPlayer(0).GetButtonDown(1);
    }

    static constexpr engine::Vector2 kButtonCentre{SmallScene::kWidth / 2.0f, SmallScene::kHeight / 2.0f};
    // Taps are in picture coordinates, where y grows downwards, so the field's +50 in the scene
    // becomes -50 here.
    static constexpr engine::Vector2 kFieldCentre{kButtonCentre.x, kButtonCentre.y - 50.0f};

    // Declared first, so it is constructed before the scene and the renderer and destroyed after
    // them.
    engine::test_support::ConsoleCapture console;
    SmallScene small;
    InterfaceRenderer interface;
    input::InputManager input{MenuKeys()};
    WindowInput device;
    ScreenTaps taps{interface, input, device};
    engine::Button* button = nullptr;
    engine::TextInputField* field = nullptr;
    ClickCount viewPart;
};

TEST_F(ScreenTapsTest, AButtonWithoutAnActionTellsItsViewPartsOfTheClick) {
    // The same part is listed twice, so one tap has to give two calls.
    button->onClick({&viewPart, &viewPart});
    EXPECT_FALSE(TapAndGo(kButtonCentre));
    EXPECT_EQ(viewPart.clicks, 2);
    EXPECT_THAT(console.errors, IsEmpty());

    EXPECT_FALSE(TapAndGo({2.0f, 2.0f}));  // beside every part
    EXPECT_EQ(viewPart.clicks, 2);
}

TEST_F(ScreenTapsTest, AButtonPressesItsActionAndTellsItsViewPartsToo) {
    button->action("Go");
    EXPECT_TRUE(TapAndGo(kButtonCentre));

    // The handler is added after the first tap, so only the second one counts.
    button->onClick({&viewPart});
    EXPECT_TRUE(TapAndGo(kButtonCentre));
    EXPECT_EQ(viewPart.clicks, 1);
    EXPECT_THAT(console.errors, IsEmpty());
}

TEST_F(ScreenTapsTest, AnUnknownActionIsReportedAndTheViewPartsStillHearTheClick) {
    // MenuKeys defines no action of this name.
    button->action("Fly");
    button->onClick({&viewPart});
    EXPECT_FALSE(TapAndGo(kButtonCentre));
    EXPECT_THAT(console.errors, ElementsAre("A button presses the unknown input action \"Fly\""));
    EXPECT_EQ(viewPart.clicks, 1);
}

TEST_F(ScreenTapsTest, ATapOnAFieldGivesItTheFocus) {
    // The handler sits on the button, so a count of zero shows that the tap on the field did not
    // reach it.
    button->onClick({&viewPart});
    EXPECT_FALSE(TapAndGo(kFieldCentre));
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(viewPart.clicks, 0);
}

}  // namespace
}  // namespace render
