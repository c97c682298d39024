/*
 * Plays the same seeded match twice within the test process and requires equal results. Each play
 * builds its own folder, output stream and host, so the second does not start from the first one's
 * profile. The ranking and the printed text are handed out by value before those objects go, then
 * compared between the plays, and the first ranking is also checked on its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "app/GameHost.h"
#include "tests/app/DemoCityOptions.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/game/shell/services/TemporaryFolder.h"

namespace crowd {
namespace {

struct PlayedMatch {
    std::vector<PlayerData> ranking;
    std::string printed;
};

// One whole match on the demo city, from a fresh profile in a folder of its own.
PlayedMatch PlaySeededMatch(std::uint64_t seed) {
    test_support::ConsoleCapture console;
    // Declared before the host, as is the stream it prints to, so both outlive it.
    test_support::TemporaryFolder folder;
    const HostOptions options =
        test_support::DemoCityOptions(folder.path() / "data", seed, test_support::kDefaultRun);
    std::ostringstream out;
    GameHost host(options, &out);
    host.PlayMatch(1, 1);
    EXPECT_TRUE(std::filesystem::exists(options.dataDirectory / "PlayerState.json"));
    return {host.ranking(), out.str()};
}

// Compares these four fields row by row, so the same rows in another order count as different.
bool SameRows(const std::vector<PlayerData>& a, const std::vector<PlayerData>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].Name != b[i].Name || a[i].Score != b[i].Score || a[i].IsPlayer != b[i].IsPlayer ||
            a[i].IsKilled != b[i].IsKilled)
            return false;
    }
    return true;
}

TEST(WholeMatchTest, ASeededMatchOnTheDemoCityEndsWithTheSameRankingEveryTime) {
    const PlayedMatch first = PlaySeededMatch(7);
    const PlayedMatch second = PlaySeededMatch(7);

    // Fatal, because `front()` below needs at least one row. Equal scores next to each other are
    // allowed.
    ASSERT_EQ(first.ranking.size(), 5u) << "one row per crowd of the settings";
    int players = 0;
    for (std::size_t i = 0; i < first.ranking.size(); ++i) {
        players += first.ranking[i].IsPlayer ? 1 : 0;
        if (i > 0) {
            EXPECT_GE(first.ranking[i - 1].Score, first.ranking[i].Score) << "best first";
        }
    }
    EXPECT_EQ(players, 1);
    EXPECT_GT(first.ranking.front().Score, 0) << "the crowds gathered pedestrians";
    EXPECT_TRUE(SameRows(first.ranking, second.ranking));
    EXPECT_EQ(first.printed, second.printed) << "the whole course of the match repeats";
    EXPECT_NE(first.printed.find("Final ranking"), std::string::npos);
}

}  // namespace
}  // namespace crowd
