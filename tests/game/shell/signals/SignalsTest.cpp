/*
 * Checks that QuestItemSignal starts with an ItemCount of 1 when only ItemId is set.
 */
#include "game/shell/signals/Signals.h"

#include <gtest/gtest.h>

namespace crowd {
namespace {

TEST(SignalsTest, QuestItemCountsOneWhenTheSenderSetsOnlyTheItem) {
    QuestItemSignal signal;
    signal.ItemId = "kill";
    EXPECT_EQ(signal.ItemCount, 1);
}

}  // namespace
}  // namespace crowd
