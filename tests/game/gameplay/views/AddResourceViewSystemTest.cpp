/*
 * Checks how a skin name on the player entity turns into a visible, linked skin object. Wear sets
 * the name and runs one pass; the system looks the name up in the skin list, releases the skin
 * worn before and binds the new one. The cases cover a first skin, a change, the same skin again
 * and an unknown name. A separate test covers the name lookup of the list by itself.
 */
#include "game/gameplay/views/AddResourceViewSystem.h"

#include <gtest/gtest.h>

#include "game/shell/profile/skins/PlayerCharViews.h"
#include "tests/game/gameplay/views/ViewTestSupport.h"
#include "tests/game/shell/logging/ConsoleCapture.h"

namespace crowd {
namespace {

class AddResourceViewSystemTest : public ::testing::Test, protected test_support::ViewTest {
protected:
    // Each member is built from the one before: the skin object, the list component on it, then
    // the system that reads the list.
    engine::SceneObject& skins = AddObject(test_support::SkinListJson({"Barsa", "Hockey"}));
    PlayerCharViews& list = *skins.GetComponent<PlayerCharViews>();
    AddResourceViewSystem system{contexts, list};
    GameEntity* player = game.CreateEntity();

    // Replacing instead of adding lets a test call this repeatedly on one player, also with an
    // unchanged name.
    void Wear(const std::string& name) {
        player->ReplaceResourceView(name);
        test_support::RunPass({&system});
    }
    engine::SceneObject& Skin(const char* name) const { return *skins.Find(name); }
};

TEST_F(AddResourceViewSystemTest, ShowsTheNamedSkinAsTheEntitysView) {
    Wear("Hockey");

    engine::SceneObject& hockey = Skin("Hockey");
    EXPECT_TRUE(hockey.activeSelf());
    EXPECT_EQ(hockey.entityLink().entity(), player);
    EXPECT_EQ(player->objectView()->SceneObject, &hockey);
    // Hockey is the second name given to the skin list, hence index 1.
    EXPECT_EQ(player->color()->Color, list.PlayerViews()[1].Color);
    EXPECT_EQ(player->viewType()->Value, CharViewType::Hockey) << "the skin's view ran on the entity";
    EXPECT_EQ(player->transform()->Value, &hockey.transform());
}

TEST_F(AddResourceViewSystemTest, ASkinChangeHidesAndUnlinksThePreviousSkin) {
    Wear("Barsa");
    Wear("Hockey");

    EXPECT_FALSE(Skin("Barsa").activeSelf());
    EXPECT_FALSE(Skin("Barsa").entityLink().isLinked());
    EXPECT_EQ(Skin("Hockey").entityLink().entity(), player);
    EXPECT_EQ(player->objectView()->SceneObject, &Skin("Hockey"));
    EXPECT_EQ(player->viewType()->Value, CharViewType::Hockey)
        << "replace-style components take the new values";
    EXPECT_EQ(player->transform()->Value, &Skin("Hockey").transform());
}

TEST_F(AddResourceViewSystemTest, WearingTheSkinAlreadyWornBindsItAgain) {
    Wear("Barsa");
    // Police serves as a marker: the type can return to Barsa only if the second Wear initialises
    // the view again, although the name has not changed.
    player->ReplaceViewType(CharViewType::Police);
    Wear("Barsa");

    EXPECT_TRUE(Skin("Barsa").activeSelf());
    EXPECT_EQ(Skin("Barsa").entityLink().entity(), player);
    EXPECT_EQ(player->objectView()->SceneObject, &Skin("Barsa"));
    EXPECT_EQ(player->viewType()->Value, CharViewType::Barsa) << "the view was initialised once more";
}

TEST_F(AddResourceViewSystemTest, AnUnknownSkinNameLeavesTheViewAsItIs) {
    Wear("Barsa");
    // Capturing starts after the first, successful Wear, so the single expected line belongs to
    // the unknown name.
    test_support::ConsoleCapture console;
    Wear("Unknown");

    EXPECT_TRUE(Skin("Barsa").activeSelf());
    EXPECT_EQ(Skin("Barsa").entityLink().entity(), player);
    EXPECT_EQ(player->objectView()->SceneObject, &Skin("Barsa"));
    ASSERT_EQ(console.lines.size(), 1u);
    EXPECT_EQ(console.lines[0].level, engine::ConsoleLevel::Error);
    EXPECT_EQ(console.lines[0].text,
              "[AddResourceViewSystem]: No skin named 'Unknown'; the view stays as it is");
}

TEST(PlayerCharViewsTest, FindsTheFirstSkinWithTheExactName) {
    engine::SceneObject first("Twin");
    engine::SceneObject second("Twin");
    engine::SceneObject other("Other");
    PlayerCharViews list;
    // Another object comes first and the twins sit at indexes 1 and 2. A result of index 1
    // therefore shows both that names are compared and that the earlier duplicate wins.
    list.PlayerViews({{.Object = &other}, {.Object = &first}, {.Object = &second}});

    EXPECT_EQ(list.GetViewById("Twin"), &list.PlayerViews()[1]);
    EXPECT_EQ(list.GetViewById("twin"), nullptr);
    EXPECT_EQ(list.GetViewById("Nothing"), nullptr);
    // The ids keep the list order, and duplicates are not merged.
    EXPECT_EQ(list.GetViewIds(), (std::vector<std::string>{"Other", "Twin", "Twin"}));

    first.SetActive(true);
    list.ResetViews();
    EXPECT_FALSE(first.activeSelf());
}

}  // namespace
}  // namespace crowd
