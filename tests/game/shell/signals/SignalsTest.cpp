#include "game/shell/signals/Signals.h"

#include <gtest/gtest.h>

namespace crowd {
namespace {

TEST(SignalsTest, QuestItemCountsOneWhenTheSenderSetsOnlyTheItem) {
    QuestItemSignal signal;
    signal.ItemId = "kill";
    EXPECT_EQ(signal.ItemCount, 1);
}

TEST(SignalsTest, ReusedRecordsStartEmptyAndHoldTheLastValues) {
    SceneChangeSignal change;
    EXPECT_FALSE(change.State());
    EXPECT_TRUE(change.Name().empty());
    change.Name("GameScene");
    change.State(true);
    change.State(false);
    EXPECT_FALSE(change.State());
    EXPECT_EQ(change.Name(), "GameScene");

    LoadingSceneProgressSignal progress;
    EXPECT_EQ(progress.Value(), 0.0f);
    progress.Value(0.25f);
    progress.Value(1.0f);
    EXPECT_EQ(progress.Value(), 1.0f);
}

}  // namespace
}  // namespace crowd
