/*
 * Runs the analytics log against a real folder under the system's temporary directory. The
 * dependency check creates the log's parent folder on another thread and reports the outcome
 * through a callback, which the tests wait for before looking at the result. Events become one
 * JSON object per line in the file, and an event that cannot be written ends as a console error
 * instead of an exception.
 */
#include "platform/sdk/Analytics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/platform/engine/EngineTestSupport.h"

namespace sdk {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class AnalyticsTest : public ::testing::Test {
protected:
    // The process id keeps test programs running side by side apart; clearing the folder first
    // removes what an earlier run with the same id may have left.
    AnalyticsTest()
        : folder(std::filesystem::temp_directory_path() / ("crowd-analytics-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder);
    }
    ~AnalyticsTest() override { std::filesystem::remove_all(folder); }

    static std::string Read(const std::filesystem::path& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path folder;
};

TEST_F(AnalyticsTest, TheDependencyCheckMakesTheFolderOnAWorkerThread) {
    Analytics analytics(folder / "events" / "Analytics.jsonl");
    std::thread::id checkedOn;
    // Starts at the opposite of the expected outcome, so a callback that never ran fails the test.
    // The thread id alone would not show it, since a default id differs from every running
    // thread's.
    DependencyStatus status = DependencyStatus::UnavailableMissing;
    analytics.CheckAndFixDependenciesAsync([&](DependencyStatus outcome) {
        checkedOn = std::this_thread::get_id();
        status = outcome;
    });
    // The callback writes to these locals from the other thread, so they may be read only after
    // this wait.
    analytics.WaitForDependencyCheck();
    EXPECT_NE(checkedOn, std::this_thread::get_id());
    EXPECT_EQ(status, DependencyStatus::Available);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "events"));
}

TEST_F(AnalyticsTest, AFolderThatCannotBeMadeLeavesTheDependenciesMissingAndEventsUnwritten) {
    std::filesystem::create_directories(folder);
    // A plain file now stands where the log's parent folder would have to be, so creating that
    // folder fails.
    std::ofstream(folder / "file") << "in the way";
    engine::test_support::ConsoleCapture console;
    Analytics analytics(folder / "file" / "Analytics.jsonl");
    DependencyStatus status = DependencyStatus::Available;
    analytics.CheckAndFixDependenciesAsync([&](DependencyStatus outcome) { status = outcome; });
    analytics.WaitForDependencyCheck();
    EXPECT_EQ(status, DependencyStatus::UnavailableMissing);
    analytics.LogEvent("GameStarted", {{"val", std::int64_t{1}}});
    EXPECT_THAT(console.errors, ElementsAre(HasSubstr("'GameStarted' not written")));
}

TEST_F(AnalyticsTest, EventsAreAppendedAsJsonLinesWithTextAndIntegerParameters) {
    std::filesystem::create_directories(folder);
    Analytics analytics(folder / "Analytics.jsonl");
    // The quotes in the name must come out escaped, or the line would not be valid JSON.
    analytics.LogEvent("PlayerCreated", {{"name", std::string("Ann \"A\"")}});
    analytics.LogEvent("PlayerScore", {{"count", std::int64_t{42}}});
    // The file is read while the Analytics object still exists, so each event must have reached it
    // by the time LogEvent returns.
    EXPECT_EQ(Read(folder / "Analytics.jsonl"),
              "{\"event\":\"PlayerCreated\",\"parameters\":{\"name\":\"Ann \\\"A\\\"\"}}\n"
              "{\"event\":\"PlayerScore\",\"parameters\":{\"count\":42}}\n");
}

}  // namespace
}  // namespace sdk
