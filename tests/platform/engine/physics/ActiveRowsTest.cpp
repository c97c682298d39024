#include "platform/engine/physics/ActiveList.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

std::vector<int> Values(ActiveRows<int>& rows) {
    const auto span = rows.Rows();
    return {span.begin(), span.end()};
}

// Rows keep the order of joining across gaps, and each slot still finds its own row after the
// gaps close; a slot that left can join again, at the end.
TEST(ActiveRowsTest, GapsCloseInOrderAndSlotsFollowTheirRows) {
    ActiveRows<int> rows;
    std::vector<ActiveListSlot> slots(4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(rows.Add(slots[static_cast<std::size_t>(i)], i * 10));
    }
    EXPECT_FALSE(rows.Add(slots[2], 99));  // listed already: its row stays

    const int* left = rows.Remove(slots[1]);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(*left, 10);
    EXPECT_EQ(rows.Remove(slots[1]), nullptr);
    EXPECT_EQ(Values(rows), (std::vector{0, 20, 30}));
    EXPECT_EQ(rows.at(slots[3]), 30);

    rows.at(slots[2]) = 21;
    EXPECT_TRUE(rows.Add(slots[1], 11));
    rows.Remove(slots[0]);
    EXPECT_EQ(Values(rows), (std::vector{21, 30, 11}));
    EXPECT_EQ(rows.at(slots[1]), 11);
    EXPECT_EQ(slots[1].index, 2u);
}

}  // namespace
}  // namespace engine
