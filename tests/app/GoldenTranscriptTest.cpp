/*
 * Runs the game headless on data folders of its own and compares what it prints, first with a
 * second run of the same seed and then with the kept file. Transcript produces the text and swaps
 * the changing folder path for a fixed mark, so a plain string comparison is enough;
 * FirstDifference turns two unequal texts into a short report. With the update variable set to 1,
 * the first test writes the kept file and skips the comparison with it. The second test starts
 * without a seed and replays the run from the seed it printed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/CrowdProcess.h"
#include "tests/game/shell/services/TemporaryFolder.h"

namespace {

using crowd::test_support::Finished;
using crowd::test_support::TemporaryFolder;

// The kept transcript; `make golden` writes it anew (CROWD_UPDATE_GOLDEN=1 on this test).
const std::filesystem::path kGoldenFile =
    std::filesystem::path(CROWD_SOURCE_DIR) / "tests/app/golden/two-matches-seed-7.txt";
constexpr const char* kUpdateVariable = "CROWD_UPDATE_GOLDEN";
constexpr std::size_t kContextLines = 3;

// What a headless run prints on a data folder of its own: its output, then its error output (when
// there is any). The folder's path is the one part that changes between runs.
std::string Transcript(std::vector<std::string> arguments) {
    TemporaryFolder scratch;
    const std::string data = (scratch.path() / "data").string();
    arguments.insert(arguments.end(), {"--headless", "--data-dir", data});
    const Finished run = crowd::test_support::RunCrowd(scratch.path(), arguments);
    std::string transcript = run.output;
    if (!run.errors.empty())
        transcript += "--- error output ---\n" + run.errors;
    if (run.exitCode != 0)
        transcript += "--- exit code " + std::to_string(run.exitCode) + " ---\n";
    // The search goes on from the spot just replaced. It ends because the mark holds no path
    // separator and so can't contain the path again.
    for (std::size_t at = transcript.find(data); at != std::string::npos; at = transcript.find(data, at))
        transcript.replace(at, data.size(), "<data folder>");
    return transcript;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// The first line where the two differ, with a few lines of each from there.
std::string FirstDifference(const std::string& kept, const std::string& now) {
    const std::vector<std::string> keptLines = Lines(kept);
    const std::vector<std::string> nowLines = Lines(now);
    const auto [keptAt, nowAt] =
        std::mismatch(keptLines.begin(), keptLines.end(), nowLines.begin(), nowLines.end());
    const auto line = static_cast<std::size_t>(keptAt - keptLines.begin());
    std::ostringstream report;
    report << "first difference at line " << line + 1 << "\n";
    for (const auto& [label, lines] : {std::pair{"kept", &keptLines}, std::pair{"now ", &nowLines}}) {
        for (std::size_t i = line; i < std::min(lines->size(), line + kContextLines); ++i)
            report << label << " " << i + 1 << ": " << (*lines)[i] << "\n";
        if (line >= lines->size())
            report << label << ": (ends here)\n";
    }
    return report.str();
}

TEST(GoldenTranscriptTest, ASeededRunPrintsTheSameAsBeforeAndAsItsTwin) {
    const std::string first = Transcript({"--seed", "7", "--matches", "2"});
    const std::string second = Transcript({"--seed", "7", "--matches", "2"});
    // Has to come before the update below: a run that doesn't repeat itself ends the test here and
    // is never written as the kept transcript.
    ASSERT_EQ(first, second) << "two runs with the same seed differ:\n" << FirstDifference(first, second);

    if (const char* update = std::getenv(kUpdateVariable); update != nullptr && std::string(update) == "1") {
        std::ofstream(kGoldenFile, std::ios::binary) << first;
        GTEST_SKIP() << "wrote " << kGoldenFile;
    }
    const std::string kept = TemporaryFolder::Read(kGoldenFile);
    ASSERT_FALSE(kept.empty()) << kGoldenFile << " is missing: make golden writes it";
    EXPECT_TRUE(kept == first)
        << "the run's behaviour changed; when that is intended, make golden keeps the new "
           "transcript (review it with git diff)\n"
        << FirstDifference(kept, first);
}

TEST(GoldenTranscriptTest, ARunWithoutASeedSaysFirstWhichItDrewAndThatSeedPlaysItAgain) {
    const std::string drawn = Transcript({});
    // Without a newline, find gives npos and npos + 1 wraps to 0: seedLine is then empty, and the
    // check of word stops the test.
    const std::string seedLine = drawn.substr(0, drawn.find('\n') + 1);
    std::string word;
    std::string seed;
    std::istringstream(seedLine) >> word >> seed;
    ASSERT_EQ(word, "Seed") << drawn;
    EXPECT_EQ(seedLine, "Seed " + seed + " (--seed " + seed + " plays this run again)\n");

    const std::string replayed = Transcript({"--seed", seed});

    // Only the seed line is cut off, since a run that is told its seed is expected to print none.
    EXPECT_TRUE(drawn.substr(seedLine.size()) == replayed)
        << FirstDifference(drawn.substr(seedLine.size()), replayed);
}

}  // namespace
