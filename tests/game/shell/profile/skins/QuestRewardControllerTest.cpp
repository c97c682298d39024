/*
 * Runs a finished quest through the reward path: QuestRewardController looks up the skins naming
 * that quest and fires SkinUnlockedSignal for them, and PlayerStateController records the unlock.
 * The quest signal is passed to the controller directly, while the unlock travels over the bus to
 * both the recorder and the profile. The preview test is separate: PlayerViewController turns a
 * chosen index into a request entity and leaves the profile alone.
 */
#include "game/shell/profile/skins/QuestRewardController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/ecs/Contexts.h"
#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/profile/skins/PlayerCharViews.h"
#include "game/shell/profile/skins/PlayerViewController.h"
#include "game/shell/services/FileService.h"
#include "game/shell/signals/Signals.h"
#include "platform/engine/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/game/shell/profile/DataDirectory.h"

namespace crowd {
namespace {

using ::testing::ElementsAre;

struct UnlockRecorder {
    void OnSkinUnlocked(const SkinUnlockedSignal& signal) { unlocked.push_back(signal.SkinIndex); }
    std::vector<int> unlocked;
};

// A skin list of four: 0 free, 1 and 3 rewarded by "Kill3", 2 by "Level3".
class SkinRewardTest : public ::testing::Test {
protected:
    SkinRewardTest() {
        views.PlayerViews(
            {Skin(0, false, ""), Skin(1, true, "Kill3"), Skin(2, true, "Level3"), Skin(3, true, "Kill3")});
        bus.Declare<SkinUnlockedSignal>();
        bus.Subscribe(&recorder, &UnlockRecorder::OnSkinUnlocked);
        // Without this subscription the profile would not learn of an unlock, and PlayerSkinsCount
        // would not grow.
        bus.Subscribe(&profile, &PlayerStateController::OnSkinUnlocked);
    }

    // The view holds a plain pointer, so skinObjects owns the object and keeps it alive. The index
    // goes only into the object's name; the number in an unlock signal is the position in the
    // list.
    PlayerView Skin(int index, bool reward, const char* questId) {
        PlayerView view;
        view.Object =
            skinObjects.emplace_back(std::make_unique<engine::SceneObject>("Skin" + std::to_string(index)))
                .get();
        view.IsRewardForQuest = reward;
        view.QuestId = questId;
        return view;
    }

    test_support::DataDirectory data;
    test_support::ConsoleCapture console;
    engine::SceneObject list{"Skins"};
    PlayerCharViews& views = list.AddComponent<PlayerCharViews>();
    std::vector<std::unique_ptr<engine::SceneObject>> skinObjects;
    signals::SignalBus bus;
    UnlockRecorder recorder;
    PlayerStateController profile{std::make_shared<SaveLoadController>(std::make_shared<FileService>())};
    QuestRewardController rewards{views, profile, bus};
};

TEST_F(SkinRewardTest, AQuestUnlocksEverySkinThatNamesItOnce) {
    rewards.OnQuestCompleted({"Kill3"});
    rewards.OnQuestCompleted({"Kill3"});
    EXPECT_THAT(recorder.unlocked, ElementsAre(1, 3));
    // The free skin 0 counts from the start, so 1 + 2 unlocks gives 3, and the repeated quest adds
    // nothing.
    EXPECT_EQ(profile.PlayerState()->PlayerSkinsCount(), 3);
    rewards.OnQuestCompleted({"Unknown"});
    EXPECT_THAT(recorder.unlocked, ElementsAre(1, 3));
}

TEST_F(SkinRewardTest, ASkinListedTwiceIsUnlockedOnce) {
    views.PlayerViews({Skin(0, false, ""), Skin(1, true, "Kill3")});
    std::vector<PlayerView> twice = views.PlayerViews();
    // The copy has the same object and quest as entry 1 but sits at position 2, so the signals
    // carry 1 and 2, one for each place.
    twice.push_back(twice[1]);
    views.PlayerViews(twice);
    rewards.OnQuestCompleted({"Kill3"});
    EXPECT_THAT(recorder.unlocked, ElementsAre(1, 2));
    EXPECT_EQ(profile.PlayerState()->PlayerSkinsCount(), 3);
}

TEST_F(SkinRewardTest, APreviewAsksForTheSkinByNameAndFallsBackToTheFirst) {
    Contexts contexts;
    PlayerViewController preview(views, contexts);
    preview.OnPlayerViewSelected({2});
    // The list ends at 3, so index 7 is out of range; it logs an error and asks for Skin0 instead.
    // Index 2 works although that skin has not been unlocked.
    preview.OnPlayerViewSelected({7});
    std::vector<std::string> asked;
    for (GameEntity* request : contexts.game().GetGroup(GameMatcher::ChangePlayerView()).GetEntities())
        asked.push_back(request->changePlayerView()->ViewId);
    EXPECT_THAT(asked, ElementsAre("Skin2", "Skin0"));
    ASSERT_EQ(console.lines.size(), 2u);  // the new profile's line, then the preview's
    EXPECT_EQ(console.lines[1].level, engine::ConsoleLevel::Error);
    EXPECT_EQ(profile.PlayerState()->CurrentSkin(), 0) << "a preview changes nothing in the profile";
}

}  // namespace
}  // namespace crowd
