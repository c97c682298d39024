/*
 * Checks that game signals become one JSON object per line in the analytics file, in call order,
 * and that an unusable file location gives a single console error.
 */
#include "game/shell/services/AnalyticsService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "game/shell/signals/Signals.h"
#include "platform/sdk/Analytics.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/game/shell/services/TemporaryFolder.h"

namespace crowd {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(AnalyticsServiceTest, SendsTheThreeEventsWithTheirParameters) {
    test_support::TemporaryFolder folder;
    sdk::Analytics analytics(folder.path() / "Analytics.jsonl");
    AnalyticsService service(analytics);
    service.OnPlayerCreated({"Ann"});
    service.OnGameStarted({});
    // A repeated start is written again with the same value of 1, so it is neither merged nor
    // counted up.
    service.OnGameStarted({});
    service.OnMaxScore({17});
    // The file is read while the service still exists, so events must not wait for its destruction
    // to be written.
    EXPECT_EQ(test_support::TemporaryFolder::Read(folder.path() / "Analytics.jsonl"),
              "{\"event\":\"PlayerCreated\",\"parameters\":{\"name\":\"Ann\"}}\n"
              "{\"event\":\"GameStarted\",\"parameters\":{\"val\":1}}\n"
              "{\"event\":\"GameStarted\",\"parameters\":{\"val\":1}}\n"
              "{\"event\":\"PlayerScore\",\"parameters\":{\"count\":17}}\n");
}

TEST(AnalyticsServiceTest, AFailedDependencyCheckWritesOneErrorLine) {
    test_support::TemporaryFolder folder;
    // A plain file occupies the name that the analytics path needs as a folder, so the folder
    // cannot be made.
    folder.Write("taken", "a file where the folder should be");
    test_support::ConsoleCapture console;
    {
        sdk::Analytics analytics(folder.path() / "taken" / "Analytics.jsonl");
        AnalyticsService service(analytics);
        // Makes sure the check has finished before the console is examined.
        analytics.WaitForDependencyCheck();
    }
    EXPECT_THAT(console.texts(),
                ElementsAre("Could not resolve all analytics dependencies: UnavailableMissing"));
}

}  // namespace
}  // namespace crowd
