#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ScreenTextView.h"
#include "platform/engine/ui/TextInputField.h"
#include "platform/engine/ui/TextLabel.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ScreenTextViewTest : public ::testing::Test {
protected:
    ScreenTextViewTest() {
        menu.AddComponent<Canvas>();
        hud.AddComponent<Canvas>().sortingOrder(-1);  // drawn first
        hud.SetActive(false);
    }

    TextLabel& AddLabel(SceneObject& canvas, const char* name, const char* text) {
        auto& label = scene.CreateObject(name, &canvas).AddComponent<TextLabel>();
        label.text(text);
        return label;
    }
    // Runs frames for `seconds` and gives the lines written meanwhile.
    std::vector<std::string> Run(double seconds) {
        lines.clear();
        const long frames = std::lround(seconds / engine.clock().fixedStep());
        for (long i = 0; i < frames; ++i)
            engine.RunFrame();
        return lines;
    }

    std::vector<std::string> lines;
    Engine engine{test_support::TestSettings()};
    Scene& scene = engine.scenes().CreateScene("Screens");
    SceneObject& menu = scene.CreateObject("Menu");
    SceneObject& hud = scene.CreateObject("Hud");
    ScreenTextView view{engine, [this](std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(ScreenTextViewTest, ALineTellsWhatTheShownScreensHoldWhenACanvasTurnsOnOrOff) {
    AddLabel(menu, "Name", "Ann\x07");  // control characters are not written
    AddLabel(menu, "Best", "Best 12");
    AddLabel(hud, "Clock", "01:30");
    EXPECT_THAT(Run(0.5), ElementsAre("[0.0 s] Menu: Ann | Best 12"));  // one line, in the first frame

    hud.SetActive(true);
    EXPECT_THAT(Run(0.1), ElementsAre("[0.5 s] Hud: 01:30 || Menu: Ann | Best 12"));
    menu.SetActive(false);
    hud.SetActive(false);
    EXPECT_THAT(Run(0.1), ElementsAre("[0.6 s] no screen"));
    EXPECT_THAT(Run(1.0), IsEmpty());
}

TEST_F(ScreenTextViewTest, AChangingTextIsWrittenAtMostOnceASecond) {
    TextLabel& clock = AddLabel(menu, "Clock", "01:30");
    EXPECT_THAT(Run(0.1), ElementsAre("[0.0 s] Menu: 01:30"));

    clock.text("01:29");  // too soon after the last report: held back until its second has passed
    EXPECT_THAT(Run(0.5), IsEmpty());
    clock.text("01:28");
    EXPECT_THAT(Run(0.6), ElementsAre("[1.0 s] Menu: 01:28"));  // the latest text, once

    clock.text("01:27");
    EXPECT_THAT(Run(1.0), ElementsAre("[2.0 s] Menu: 01:27"));
}

TEST_F(ScreenTextViewTest, APartThatAppearsOrGoesIsWrittenAtOnce) {
    TextLabel& notice = AddLabel(menu, "Notice", "Bo was caught");
    notice.sceneObject().SetActive(false);
    auto& field = scene.CreateObject("Field", &menu).AddComponent<TextInputField>();
    field.text("Ann");
    Run(0.1);

    notice.sceneObject().SetActive(true);
    field.ActivateInputField();
    EXPECT_THAT(Run(1.0 / 60), ElementsAre("[0.1 s] Menu: Bo was caught | [Ann_]"));
    notice.sceneObject().SetActive(false);
    EXPECT_THAT(Run(1.0 / 60), ElementsAre("[0.1 s] Menu: [Ann_]"));
    field.DeactivateInputField();
}

// The order does not depend on which canvas was shown first: equal sorting orders are listed in the
// order of their scenes and of their objects in a scene, a canvas below another on its own.
TEST_F(ScreenTextViewTest, CanvasesOfOneSortingOrderAreListedInSceneOrder) {
    Scene& later = engine.scenes().CreateScene("Later");
    SceneObject& popup = later.CreateObject("Popup");
    popup.AddComponent<Canvas>();
    AddLabel(menu, "Title", "Menu");
    SceneObject& inner = scene.CreateObject("Inner", &scene.CreateObject("Panel", &menu));
    inner.AddComponent<Canvas>();
    AddLabel(inner, "Hint", "Inner");
    auto& menuCanvas = *menu.GetComponent<Canvas>();
    menuCanvas.enabled(false);
    EXPECT_THAT(Run(0.1), ElementsAre("[0.0 s] Inner: Inner || Popup:"));

    menuCanvas.enabled(true);
    EXPECT_THAT(Run(0.1), ElementsAre("[0.1 s] Menu: Menu || Inner: Inner || Popup:"));
}

TEST_F(ScreenTextViewTest, ALabelWithoutTextIsLeftOutUntilItHasOneAgain) {
    TextLabel& notice = AddLabel(menu, "Notice", "Bo was caught");
    AddLabel(menu, "Best", "Best 12");
    EXPECT_THAT(Run(0.1), ElementsAre("[0.0 s] Menu: Bo was caught | Best 12"));

    notice.text("");
    EXPECT_THAT(Run(0.1), ElementsAre("[0.1 s] Menu: Best 12"));
    notice.text("Bo was caught");  // the same text again: it shows as new, at once
    EXPECT_THAT(Run(0.1), ElementsAre("[0.2 s] Menu: Bo was caught | Best 12"));
}

}  // namespace
}  // namespace engine
