/*
 * Checks how ParseCommandLine turns arguments into run options, an exit code and messages. The
 * tests go through Parse, which adds the program name, passes fixed defaults and captures both
 * output streams. A parameterised suite covers the command lines that are refused; the single
 * tests cover the help, headless runs, seeds, match counts, play from the terminal and windows.
 * Each test that expects a run asserts that there is one before it reads the options.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "tests/TestNames.h"

namespace crowd {
namespace {

// The build has to define the source folder; the paths then don't depend on where the test is
// started.
const std::filesystem::path kAssets = std::filesystem::path(CROWD_SOURCE_DIR) / "assets";
const std::filesystem::path kScript = kAssets / "input/DefaultRun.json";
// A made-up data folder, so that the help text and the default can be compared with a known path.
const CommandLineDefaults kDefaults{kAssets, "/home/someone/.local/share/crowd"};

// What one call gave: the parsed result, whose `run` is empty when there is nothing to run, and
// the text of each stream.
struct Parsed {
    ParsedCommandLine result;
    std::string out;
    std::string err;
};

Parsed Parse(std::vector<std::string> arguments) {
    // The first entry of an argument vector is the program's name, so the cases can list just what
    // follows it.
    arguments.insert(arguments.begin(), "crowd");
    std::vector<const char*> argv;
    // The pointers borrow the strings' buffers, so `arguments` must not change from here until the
    // parser returns. That is why the name goes in before this loop.
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    std::ostringstream out;
    std::ostringstream err;
    ParsedCommandLine result =
        ParseCommandLine(static_cast<int>(argv.size()), argv.data(), kDefaults, out, err);
    return {std::move(result), out.str(), err.str()};
}

struct Refused {
    std::vector<std::string> arguments;
    std::string message;  // a part of the error line
};

// Each case must give no run, an exit code other than 0 and an error that holds the expected part.
// Comparing only a part lets the rest of the message change freely.
class RefusedCommandLineTest : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedCommandLineTest, EndsAtOnceSayingWhatIsWrong) {
    const Parsed parsed = Parse(GetParam().arguments);
    EXPECT_FALSE(parsed.result.run);
    EXPECT_NE(parsed.result.exitCode, 0);
    EXPECT_NE(parsed.err.find(GetParam().message), std::string::npos) << parsed.err;
}

// Several values sit just beyond a limit: 0 matches is one too few, and 18446744073709551616 is
// one more than an unsigned 64-bit seed can hold. 3000000000 is a proper number, but more than the
// 2147483647 allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCommandLineTest,
    ::testing::Values(
        Refused{{"--matches", "0"}, "--matches: at least one match is needed"},
        Refused{{"--matches", "-2"}, "--matches: at least one match is needed"},
        Refused{{"--matches", "many"}, "\"many\" is not a number of matches"},
        Refused{{"--matches", "3000000000"}, "at most 2147483647 matches"},
        Refused{{"--seed", "-5"},
                "--seed: a seed cannot be negative; use a whole number from 0 to "
                "18446744073709551615"},
        Refused{{"--seed", "1e5"}, "\"1e5\" is not a seed"},
        Refused{{"--seed", "18446744073709551616"}, "the seed 18446744073709551616 is too big"},
        Refused{{"--input", "no-such-script.json"}, "no-such-script.json"},
        Refused{{"--play", "--input", kScript.string()}, "excludes --input"},
        Refused{{"--screenshot", "city.png"}, "needs its --at"},
        Refused{{"--screenshot", "city.png", "--at", "nan"}, "\"nan\" is not a time of the run"},
        Refused{{"--screenshot", "city.png", "--at", "1e30"}, "\"1e30\" is not a time of the run"},
        Refused{{"--screenshot", "city.png", "--at", "-1"}, "use seconds from 0 to 1000000"},
        Refused{{"--data-dir", ""}, "--data-dir: the folder name is empty"}),
    [](const ::testing::TestParamInfo<Refused>& info) {
        std::string words;  // the arguments, a path by its file name
        // Only the file name of a path is kept, so the test names are the same in every source
        // folder.
        for (const std::string& argument : info.param.arguments)
            words += std::filesystem::path(argument).filename().string() + " ";
        // The arguments "--matches" and "-2" become "matches_2". The sign is lost, so a case with
        // "2" would clash with this one; names within a suite must differ.
        return test_names::Part(words);
    });

TEST(CommandLineTest, TheHelpGivesEachDefaultAsItIsUsed) {
    const Parsed parsed = Parse({"--help"});

    // Like a refused line, the help gives no run; the exit code of 0 tells the two apart.
    EXPECT_FALSE(parsed.result.run);
    EXPECT_EQ(parsed.result.exitCode, 0);
    // Parts of the help, not the whole text. The script's path is put together here because it
    // depends on the source folder.
    for (const std::string& shown : std::vector<std::string>{
             "until the player quits; otherwise 1)", "(default: drawn at random, and printed)",
             "(default: /home/someone/.local/share/crowd)",
             "(default without a window: " + kScript.string() + ")", "Ctrl+Q",
             "Tab/Down/Right, Up/Left: move between the buttons",
             "StartMenuMap: Enter StartGame, B StartBigger, R RateGame, K OpenSkins",
             "GameMap: Left/Right HorizontalAxis"})
        EXPECT_NE(parsed.out.find(shown), std::string::npos) << shown << " in\n" << parsed.out;
}

TEST(CommandLineTest, AHeadlessRunPlaysTheDefaultScriptAtFixedStepsIntoTheDefaultFolder) {
    const Parsed parsed = Parse({"--headless"});

    // An assertion, not an expectation: it ends the test before the next line would read an empty
    // optional.
    ASSERT_TRUE(parsed.result.run) << parsed.err;
    const RunOptions& run = *parsed.result.run;
    EXPECT_EQ(run.matches, 1);
    EXPECT_TRUE(run.save);
    EXPECT_FALSE(run.window);
    EXPECT_FALSE(run.keyboard);
    EXPECT_FALSE(run.host.realTime);
    EXPECT_EQ(run.host.input.kind, InputSource::Kind::Script);
    EXPECT_EQ(run.host.input.script, kScript);
    EXPECT_TRUE(run.host.input.script.is_absolute());
    EXPECT_EQ(run.host.dataDirectory, kDefaults.dataFolder);
    EXPECT_EQ(run.host.assetsFolder, kAssets);
    // Without --seed the parser draws one itself, so the options already hold a seed and the flag
    // records where it came from.
    EXPECT_TRUE(run.seedDrawn);
    EXPECT_TRUE(run.host.seed) << "a drawn seed is a seed the run can print and replay";
}

TEST(CommandLineTest, AGivenSeedIsKeptWholeAndNotDrawn) {
    // The greatest unsigned 64-bit number shows that no digit is lost: a signed type could not
    // hold it and a double would round it up to 18446744073709551616. The line also covers the
    // short -n and --no-save.
    const Parsed parsed = Parse({"--headless", "--seed", "18446744073709551615", "-n", "3", "--no-save"});

    ASSERT_TRUE(parsed.result.run) << parsed.err;
    const RunOptions& run = *parsed.result.run;
    EXPECT_FALSE(run.seedDrawn);
    EXPECT_EQ(run.host.seed, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(run.matches, 3);
    EXPECT_FALSE(run.save);
}

// A person plays on as on a phone; a script's run keeps its one match, so its transcript stays.
TEST(CommandLineTest, APersonPlaysMatchAfterMatchUnlessACountIsGiven) {
    struct Case {
        std::vector<std::string> arguments;
        // Empty means that no count limits the run.
        std::optional<int> matches;
    };
    // A window leaves the count open even when a script plays in it; without a window, only --play
    // does. A count given with --matches or -n wins in both.
    const Case cases[] = {
        {{"--headless"}, 1},
        {{"--headless", "--input", kScript.string()}, 1},
        {{"--headless", "--play"}, std::nullopt},
        {{"--window"}, std::nullopt},
        {{"--window", "--input", kScript.string()}, std::nullopt},
        {{"--headless", "--play", "--matches", "2"}, 2},
        {{"--window", "-n", "1"}, 1},
    };
    for (const Case& c : cases) {
        const Parsed parsed = Parse(c.arguments);
        ASSERT_TRUE(parsed.result.run) << parsed.err;
        // Prints the arguments on a mismatch, since all cases share this one line.
        EXPECT_EQ(parsed.result.run->matches, c.matches) << ::testing::PrintToString(c.arguments);
    }
}

// Without a window, --play changes three options together: the keyboard is read, it becomes the
// input source and the run follows real time.
TEST(CommandLineTest, ThePlayerSteersFromTheTerminalAtThePaceOfTheClock) {
    const Parsed parsed = Parse({"--headless", "--play"});

    ASSERT_TRUE(parsed.result.run) << parsed.err;
    EXPECT_TRUE(parsed.result.run->keyboard);
    EXPECT_EQ(parsed.result.run->host.input.kind, InputSource::Kind::Keyboard);
    EXPECT_TRUE(parsed.result.run->host.realTime);
}

TEST(CommandLineTest, AWindowKeepsTheFixedStepPacedAndPlaysOnlyAScriptAskedFor) {
    // Here --play adds no terminal input: the source is None, while the same flag without a window
    // selects Keyboard.
    const Parsed bare = Parse({"--window", "--play"});
    const Parsed scripted = Parse({"--window", "--input", kScript.string(), "--data-dir", "elsewhere"});

    ASSERT_TRUE(bare.result.run) << bare.err;
    EXPECT_FALSE(bare.result.run->keyboard) << "the window's own keys steer";
    EXPECT_EQ(bare.result.run->host.input.kind, InputSource::Kind::None);
    EXPECT_TRUE(bare.result.run->host.paced);
    ASSERT_TRUE(scripted.result.run) << scripted.err;
    EXPECT_EQ(scripted.result.run->host.input.kind, InputSource::Kind::Script);
    EXPECT_EQ(scripted.result.run->host.input.script, kScript);
    // A folder given by hand is kept as typed, here a relative one, and takes the place of the
    // default.
    EXPECT_EQ(scripted.result.run->host.dataDirectory, "elsewhere");
}

}  // namespace
}  // namespace crowd
