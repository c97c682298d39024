/*
 * Checks the hand-set clock and the scripted random service, including the calls that the latter
 * refuses.
 */
#include "tests/game/shell/services/ServiceFakes.h"

#include <gtest/gtest.h>

namespace crowd::test_support {
namespace {

TEST(FakeTimeServiceTest, AdvanceStepsOneFrame) {
    FakeTimeService time;
    time.Advance(0.5f);
    time.Advance(0.25f);

    EXPECT_EQ(time.DeltaTime(), 0.25f);
    EXPECT_EQ(time.SmoothedDeltaTime(), 0.25f);
    EXPECT_EQ(time.Tick(), 2);
    EXPECT_EQ(time.Time(), 0.75f);
}

TEST(ScriptedRandomServiceTest, AnswersFromItsScriptAndRefusesWhatWasNotScripted) {
    ScriptedRandomService random;
    random.ints = {2, 7, 4};
    random.floats = {1.5f};

    EXPECT_EQ(random.Range(0, 3), 2);
    // The 7 leaves the script before the range check refuses it, as 7 is outside 0 to 6, so the
    // next call gets the 4.
    EXPECT_THROW(random.Range(0, 7), std::logic_error);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(2.0f, 1.0f), 1.5f);
    EXPECT_THROW(random.Range(0, 3), std::logic_error);
    EXPECT_THROW(random.InsideUnitSphere(), std::logic_error);
    // Refused calls are listed too, since the range is recorded before a value is taken.
    EXPECT_EQ(random.intRanges, (std::vector<std::pair<int, int>>{{0, 3}, {0, 7}, {4, 4}, {0, 3}}));
}

}  // namespace
}  // namespace crowd::test_support
