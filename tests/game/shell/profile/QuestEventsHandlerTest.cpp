#include "game/shell/profile/QuestEventsHandler.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/shell/profile/SaturatingAdd.h"

namespace crowd {
namespace {

TEST(QuestEventsHandlerTest, EachReportTakesOnlyTheContactsCountedSinceTheLastOne) {
    QuestEventsHandler::TakeCounter();
    EXPECT_EQ(QuestEventsHandler::TakeCounter(), 0);  // a match without converted people

    for (int i = 0; i < 5; ++i)
        QuestEventsHandler::IncrementCounter();
    EXPECT_EQ(QuestEventsHandler::TakeCounter(), 5);
    for (int i = 0; i < 3; ++i)
        QuestEventsHandler::IncrementCounter();
    EXPECT_EQ(QuestEventsHandler::Counter(), 3);
    EXPECT_EQ(QuestEventsHandler::TakeCounter(), 3);
    EXPECT_EQ(QuestEventsHandler::Counter(), 0);
}

TEST(SaturatingAddTest, StopsAtTheEndsOfTheRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EXPECT_EQ(SaturatingAdd(kMax, 1), kMax);
    EXPECT_EQ(SaturatingAdd(kMax - 1, 1), kMax);
    EXPECT_EQ(SaturatingAdd(1, kMax), kMax);
    EXPECT_EQ(SaturatingAdd(kMin, -1), kMin);
    EXPECT_EQ(SaturatingAdd(-5, 3), -2);
}

}  // namespace
}  // namespace crowd
