#include "platform/engine/physics/BurstRoom.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(BurstRoomTest, AListGivesBackABurstOnlyOnceItIsOverAndKeepsWhatItHolds) {
    constexpr std::size_t kRoom = 100;
    std::vector<int> list;
    list.reserve(kRoom);

    // Within twice the room: kept as it is, so a list near its room never reallocates.
    list.assign(150, 7);
    list.resize(50);
    const std::size_t grown = list.capacity();
    GiveBackBurst(list, kRoom);
    EXPECT_EQ(list.capacity(), grown);

    // A burst still going on keeps its room.
    list.assign(1000, 7);
    GiveBackBurst(list, kRoom);
    EXPECT_GE(list.capacity(), 1000u);

    // Over: back to the room, with its elements.
    list.resize(kRoom);
    list.back() = 9;
    GiveBackBurst(list, kRoom);
    EXPECT_EQ(list.capacity(), kRoom);
    ASSERT_EQ(list.size(), kRoom);
    EXPECT_EQ(list.front(), 7);
    EXPECT_EQ(list.back(), 9);
}

}  // namespace
}  // namespace engine
