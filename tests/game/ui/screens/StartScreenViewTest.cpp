/*
 * Loads the game's own StartScreen scene, binds it to the fixture's view model and checks the text
 * printed for one frame at a time. Tests drive it by firing signals, typing into the field or
 * clicking buttons, then call Frame() to run the engine and collect the lines. The scene comes
 * from the project's assets, while the quests, skins and profile come from the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/ui/bindings/ScreenBindings.h"
#include "game/ui/bindings/StartScreenContextHolder.h"
#include "platform/binding/BindingComponents.h"
#include "platform/engine/Engine.h"
#include "platform/engine/UserInterface.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScreenTextView.h"
#include "platform/engine/ui/TextInputField.h"
#include "platform/engine/ui/TextLabel.h"
#include "platform/tween/TweenComponents.h"
#include "tests/game/ui/screens/StartScreenFixture.h"

namespace crowd {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The start screen of the game's assets, bound to a view model over Ann's profile, as the text
// view of the screens prints it.
class StartScreenViewTest : public ::testing::Test, protected test_support::StartScreenFixture {
protected:
    // The component types are registered before LoadScene, so that the scene's bindings and tweens
    // are known when it is built. Only then is the holder given its view model.
    StartScreenViewTest() {
        binding::RegisterBindingComponents(engine.componentTypes());
        RegisterScreenBindings(engine.componentTypes());
        tween::RegisterTweenComponents(engine.componentTypes());
        ui = engine.scenes().LoadScene("StartScreen").Find("StartScreenUi");
        ui->GetComponent<StartScreenContextHolder>()->Construct(
            Start(
                R"({"Name":"Ann","MaxScore":12,"CurrentSkin":0,"PlayerSkins":[0,2],"Level":2,"CurrentXp":5})")
                .shared_from_this());
    }

    // Static because it runs while `engine` is being initialised, before the test object is
    // complete.
    static engine::EngineSettings Settings() {
        engine::EngineSettings settings;
        settings.assetsFolder = std::filesystem::path(CROWD_SOURCE_DIR) / "assets";
        return settings;
    }
    // What the text view prints in the next frame.
    std::vector<std::string> Frame() {
        // Drops earlier output, so that a test compares one frame only.
        lines.clear();
        engine.RunFrame();
        return lines;
    }
    // Dereferences the result of Find, so the path must exist in the scene.
    engine::SceneObject& Part(const char* path) const { return *ui->Find(path); }

    engine::Engine engine{Settings()};
    std::vector<std::string> lines;
    // Declared after `engine` and `lines`, which it uses, and so destroyed before them. The
    // fixture is a base class, so the view model outlives all three.
    engine::ScreenTextView text{engine, [this](std::string_view line) { lines.emplace_back(line); }};
    engine::SceneObject* ui = nullptr;
};

TEST_F(StartScreenViewTest, TheMenuShowsTheProfileAndTheNameFormTakesItsPlace) {
    EXPECT_THAT(
        Frame(),
        ElementsAre("[0.0 s] StartScreen: Ann | Best | 12 | Level | 2 | 5/20 | Play | Skins | Rate us"));

    bus.Fire(OpenCreatePlayerWindowSignal{});
    auto& field = *Part("NameForm/NameField").GetComponent<engine::TextInputField>();
    EXPECT_EQ(screen->NameInputField(), &field);
    EXPECT_TRUE(field.isFocused());
    // Two letters are refused: the form stays open and keeps the text.
    field.Type("Bo");
    bus.Fire(SetNameAction{});
    EXPECT_THAT(Frame(), ElementsAre(HasSubstr("NameForm: Your name | [Bo_] | Name is too short! | OK")));

    // Typing goes on from "Bo", so one more letter gives "Bob", which is long enough. The best
    // score of 12 stays as it was.
    field.Type("b");
    bus.Fire(SetNameAction{});
    EXPECT_THAT(Frame(), ElementsAre(HasSubstr("StartScreen: Bob | Best | 12")));
    EXPECT_FALSE(field.isFocused());
}

TEST_F(StartScreenViewTest, TheSkinsWindowShowsTheCellsAndWearsTheClickedSkin) {
    bus.Fire(OpenSkinsAction{});
    const engine::SceneObject& barsa = Part("Skins/Grid/Skin1");
    EXPECT_EQ(barsa.GetComponent<engine::Image>()->sprite().name, "SkinBarsa");
    EXPECT_EQ(barsa.Find("Number")->GetComponent<engine::TextLabel>()->color(),
              screen->Skins()[1].OutlineColor());
    // Cell numbers are one above the skin index, so "Worn" after 1 belongs to skin 0, the
    // profile's CurrentSkin.
    EXPECT_THAT(Frame(), ElementsAre(HasSubstr("Skins: Skins | 1 | Worn | 2 | 3 | 4 | 5 | 6 |")));

    // Skin 2 is in the profile's PlayerSkins, so selecting it offers Wear and no quest.
    Part("Skins/Grid/Skin2").GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(Part("Skins/Grid/Skin2/Selected").activeSelf());
    EXPECT_THAT(Frame(), ElementsAre(HasSubstr("| 13 | Wear | Close")));

    // Applying moves the mark from skin 0 to skin 2 and brings the menu back.
    bus.Fire(ApplySelectedSkinAction{});
    EXPECT_TRUE(Part("Skins/Grid/Skin2/Worn").activeSelf());
    EXPECT_FALSE(Part("Skins/Grid/Skin0/Worn").activeSelf());
    EXPECT_THAT(Frame(), ElementsAre(HasSubstr("StartScreen: Ann")));
}

TEST_F(StartScreenViewTest, ALockedQuestSkinShowsItsQuest) {
    bus.Fire(OpenSkinsAction{});
    // Skin 1 is the reward of Kill3. The {0} of the description becomes the required 3, and the
    // stored sum of 1 gives 1/3.
    Part("Skins/Grid/Skin1").GetComponent<engine::Button>()->Click();
    EXPECT_THAT(Frame(), ElementsAre(HasSubstr("| 13 | Defeat 3 leaders | 1/3 | Close")));
    // The width at 1 of 3, the same progress as in the text.
    EXPECT_FLOAT_EQ(Part("Skins/Quest/Bar/Fill").GetComponent<engine::RectTransform>()->width(), 200.0f);
}

}  // namespace
}  // namespace crowd
