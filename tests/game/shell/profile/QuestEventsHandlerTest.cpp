/*
 * Counts converted people with a static counter and checks that a GameOverSignal turns the count
 * into one QuestItemSignal for ConvertPeople and sets it back to zero. The handler object does the
 * listening; the counter exists without it. The last test covers SaturatingAdd, an int addition
 * that stops at the limits instead of overflowing.
 */
#include "game/shell/profile/QuestEventsHandler.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "game/shell/profile/SaturatingAdd.h"
#include "game/shell/signals/Signals.h"
#include "platform/signals/SignalBus.h"
#include "tests/game/shell/profile/ConvertedPeopleCounter.h"

namespace crowd {
namespace {

struct ItemRecorder {
    void OnQuestItem(const QuestItemSignal& signal) { items.emplace_back(signal.ItemId, signal.ItemCount); }
    std::vector<std::pair<std::string, int>> items;
};

class QuestEventsHandlerTest : public ::testing::Test {
protected:
    QuestEventsHandlerTest() {
        // The counter is static and survives a test, so it is cleared both before and after each
        // one.
        test_support::ClearConvertedPeopleCounter();
        bus.Declare<GameOverSignal>();
        bus.Declare<QuestItemSignal>();
        bus.Subscribe(&recorder, &ItemRecorder::OnQuestItem);
    }
    ~QuestEventsHandlerTest() override { test_support::ClearConvertedPeopleCounter(); }

    void Convert(int people) {
        for (int i = 0; i < people; ++i)
            QuestEventsHandler::IncrementCounter();
    }

    signals::SignalBus bus;
    ItemRecorder recorder;
};

TEST_F(QuestEventsHandlerTest, EveryMatchEndReportsTheContactsCountedSinceTheLastOne) {
    QuestEventsHandler handler(bus);
    bus.Fire(GameOverSignal{});  // a match in which the player's crowd took in nobody
    Convert(5);
    bus.Fire(GameOverSignal{});
    Convert(3);
    EXPECT_EQ(QuestEventsHandler::Counter(), 3);
    bus.Fire(GameOverSignal{});

    using Item = std::pair<std::string, int>;
    // The match with no conversions still sends a 0 rather than nothing, which lets the quest
    // store's latest count fall back to zero.
    EXPECT_EQ(recorder.items,
              (std::vector<Item>{{"ConvertPeople", 0}, {"ConvertPeople", 5}, {"ConvertPeople", 3}}));
    EXPECT_EQ(QuestEventsHandler::Counter(), 0);
}

TEST_F(QuestEventsHandlerTest, TheCounterOutlivesTheHandlerWhichStopsListeningWhenItGoes) {
    { QuestEventsHandler handler(bus); }
    Convert(2);
    bus.Fire(GameOverSignal{});
    EXPECT_TRUE(recorder.items.empty());
    // No handler was listening, so the 2 is neither reported nor cleared.
    EXPECT_EQ(QuestEventsHandler::Counter(), 2);
}

TEST(SaturatingAddTest, StopsAtTheEndsOfTheRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EXPECT_EQ(SaturatingAdd(kMax, 1), kMax);
    // This sum lands exactly on the limit without passing it.
    EXPECT_EQ(SaturatingAdd(kMax - 1, 1), kMax);
    EXPECT_EQ(SaturatingAdd(1, kMax), kMax);
    EXPECT_EQ(SaturatingAdd(kMin, -1), kMin);
    EXPECT_EQ(SaturatingAdd(-5, 3), -2);
}

}  // namespace
}  // namespace crowd
