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

// A list that is never read whole (the renderers of a run that never draws) still closes its gaps:
// an item that comes and goes a thousand times beside one that stays finds a row near the start.
TEST(ActiveRowsTest, GapsCloseWithoutTheRowsBeingRead) {
    ActiveRows<int> rows;
    ActiveListSlot staying;
    ActiveListSlot coming;
    rows.Add(staying, 1);
    for (int i = 0; i < 1000; ++i) {
        rows.Add(coming, i);
        EXPECT_LT(coming.index, 4u) << "after " << i << " visits";
        rows.Remove(coming);
    }
    EXPECT_EQ(rows.at(staying), 1);
    EXPECT_EQ(Values(rows), (std::vector{1}));
}

struct Item {
    int id = 0;
    ActiveListSlot slot;
};

std::vector<int> Walk(ActiveList<Item>& list) {
    std::vector<int> ids;
    list.ForEach([&ids](Item& item) { ids.push_back(item.id); });
    return ids;
}

TEST(ActiveListTest, GapsCloseWithoutTheListBeingWalked) {
    ActiveList<Item> list;
    Item staying{1, {}};
    Item coming{2, {}};
    list.Add(staying, staying.slot);
    for (int i = 0; i < 1000; ++i) {
        list.Add(coming, coming.slot);
        EXPECT_LT(coming.slot.index, 4u) << "after " << i << " visits";
        list.Remove(coming.slot);
    }
    EXPECT_EQ(Walk(list), (std::vector{1}));
}

// Items that come and go while the list is walked keep the walk whole: each item is visited once,
// one that left is skipped, one that joined waits for the next walk, and the first item is found
// across the gaps the walk keeps open.
TEST(ActiveListTest, AWalkVisitsEachItemOnceWhileItemsComeAndGo) {
    ActiveList<Item> list;
    std::vector<Item> items(6);
    for (int i = 0; i < 4; ++i) {
        items[static_cast<std::size_t>(i)].id = i;
        list.Add(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(i)].slot);
    }
    items[4].id = 4;
    items[5].id = 5;
    std::vector<int> visited;
    Item* firstDuringTheWalk = nullptr;
    list.ForEach([&](Item& item) {
        visited.push_back(item.id);
        if (item.id == 1) {
            list.Remove(items[0].slot);
            list.Remove(items[2].slot);
            list.Add(items[4], items[4].slot);  // the list is half gaps by now
            list.Add(items[5], items[5].slot);
            firstDuringTheWalk = list.First();
        }
    });
    EXPECT_EQ(visited, (std::vector{0, 1, 3}));
    ASSERT_NE(firstDuringTheWalk, nullptr);
    EXPECT_EQ(firstDuringTheWalk->id, 1);
    EXPECT_EQ(Walk(list), (std::vector{1, 3, 4, 5}));
}

}  // namespace
}  // namespace engine
