/*
 * Checks which lines DefaultLogger lets through, how it writes them, and that LogManager gives one
 * shared logger per category. The output tests put a ConsoleCapture in place before they log and
 * compare the whole capture, so a missing, extra or misplaced line fails. The LogManager tests use
 * category names of their own, because a logger switched off in one test would stay off for the
 * next holder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/shell/logging/DefaultLogger.h"
#include "game/shell/logging/LogManager.h"
#include "tests/game/shell/logging/ConsoleCapture.h"

namespace crowd {
namespace {

using test_support::ConsoleCapture;
using Line = ConsoleCapture::Line;
using engine::ConsoleLevel;

// `writesInfo` and `writesErrors` each stand for two expected lines, one from the plain call and
// one from the formatted call.
struct FilterCase {
    LogLevel level;
    bool enabled;
    bool writesInfo;
    bool writesErrors;
};

class LoggerFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(LoggerFilterTest, LevelAndSwitchDecideWhichLinesPass) {
    const FilterCase& c = GetParam();
    ConsoleCapture console;
    DefaultLogger log("Filter");
    log.Level(c.level);
    log.IsEnabled(c.enabled);

    log.Info("info");
    log.InfoF("info {0}", {1});
    log.Err("error");
    log.ErrF("error {0}", {2});

    std::vector<Line> expected;
    if (c.writesInfo) {
        expected.push_back({ConsoleLevel::Info, "[Filter]: info"});
        expected.push_back({ConsoleLevel::Info, "[Filter]: info 1"});
    }
    if (c.writesErrors) {
        expected.push_back({ConsoleLevel::Error, "[Filter]: error"});
        expected.push_back({ConsoleLevel::Error, "[Filter]: error 2"});
    }
    EXPECT_EQ(console.lines, expected);
}

// Info and Error each pass their own kind only, so Error does not include info lines and Info does
// not include errors. Warning passes neither of the two kinds written here. A disabled logger
// writes nothing, whatever its level.
INSTANTIATE_TEST_SUITE_P(Levels, LoggerFilterTest,
                         ::testing::Values(FilterCase{LogLevel::None, true, false, false},
                                           FilterCase{LogLevel::Info, true, true, false},
                                           FilterCase{LogLevel::Warning, true, false, false},
                                           FilterCase{LogLevel::Error, true, false, true},
                                           FilterCase{LogLevel::All, true, true, true},
                                           FilterCase{LogLevel::All, false, false, false},
                                           FilterCase{LogLevel::Error, false, false, false}),
                         ([](const ::testing::TestParamInfo<FilterCase>& info) {
                             // Indexed by the enumerator's value, so the names must keep the
                             // enum's order. The suffix "Disabled" keeps the names unique, as All
                             // and Error both appear twice.
                             const char* const levels[] = {"None", "Info", "Warning", "Error", "All"};
                             return std::string(levels[static_cast<int>(info.param.level)]) +
                                    (info.param.enabled ? "" : "Disabled");
                         }));

TEST(LoggerTest, NewLoggerIsEnabledAtLevelAll) {
    const DefaultLogger log("Fresh");
    EXPECT_EQ(log.Level(), LogLevel::All);
    EXPECT_TRUE(log.IsEnabled());
}

// `write` is a plain function pointer, so the lambdas in the table can capture nothing and get the
// logger as their argument.
struct LineCase {
    const char* name;
    const char* category;
    void (*write)(ILog&);
    const char* expected;
};

class LoggerLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LoggerLineTest, WritesTheMessageBehindTheCategory) {
    ConsoleCapture console;
    DefaultLogger log(GetParam().category);

    GetParam().write(log);

    // Only the texts are compared, because the cases mix Info and Err calls.
    EXPECT_EQ(console.texts(), std::vector<std::string>{GetParam().expected});
}

// The prefix is dropped only for the exact category "General"; "GeneralSettings" and "general"
// keep theirs. Control characters go, here \r, \n, \t, the escape byte and U+0085, so an argument
// cannot begin a line of its own; the printable rest of the escape sequence, "[2J", stays.
INSTANTIATE_TEST_SUITE_P(
    Lines, LoggerLineTest,
    ::testing::Values(
        LineCase{"Prefixed", "SceneController", [](ILog& log) { log.Err("Scene name not found in config"); },
                 "[SceneController]: Scene name not found in config"},
        LineCase{"GeneralIsBare", "General", [](ILog& log) { log.Info("plain"); }, "plain"},
        LineCase{"GeneralFormattedIsBare", "General", [](ILog& log) { log.InfoF("n = {0}", {7}); }, "n = 7"},
        LineCase{"BeginsWithGeneral", "GeneralSettings", [](ILog& log) { log.Info("x"); },
                 "[GeneralSettings]: x"},
        LineCase{"OtherCaseOfGeneral", "general", [](ILog& log) { log.Info("x"); }, "[general]: x"},
        LineCase{"Formatted", "QuestController",
                 [](ILog& log) { log.InfoF("Quest completed: {0}", {"kills"}); },
                 "[QuestController]: Quest completed: kills"},
        LineCase{"PlainMessageIsNotFormatted", "Cat", [](ILog& log) { log.Info("{0} stays"); },
                 "[Cat]: {0} stays"},
        LineCase{"BracesInTheCategoryAreNoPlaceholders", "{0}",
                 [](ILog& log) {
                     // Both the category and the second argument are "{0}", and neither may be
                     // filled with "value": the prefix is not part of the format, and inserted
                     // text is not scanned again.
                     log.ErrF("{0} {1}", {"value", "{0}"});
                 },
                 "[{0}]: value {0}"},
        LineCase{"MalformedPlaceholderIsWrittenAsItIs", "Cat", [](ILog& log) { log.ErrF("{0} {x} {3", {1}); },
                 "[Cat]: 1 {x} {3"},
        LineCase{"ControlCharactersAreLeftOut", "Cat",
                 [](ILog& log) { log.InfoF("name: {0}", {"Ann\r\n[Cat]: forged\x1b[2J\xc2\x85!"}); },
                 "[Cat]: name: Ann[Cat]: forged[2J!"},
        LineCase{"OtherTextStays", "Cat", [](ILog& log) { log.Info("Zoë\t→ ok"); }, "[Cat]: Zoë→ ok"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LogManagerTest, SameCategoryGivesTheSameLoggerForEveryHolder) {
    ConsoleCapture console;
    ILog& first = LogManager::GetLogger("LogManagerTest.Shared");
    // Put together at run time, so the second lookup passes a different buffer and must match by
    // content, not by address.
    std::string category = "LogManagerTest.";
    category += "Shared";
    ILog& second = LogManager::GetLogger(category);
    ASSERT_EQ(&first, &second);

    second.Info("written");
    second.Err("written");
    // Switched off through one reference and silent through the other, since both name the same
    // object.
    first.IsEnabled(false);
    second.Info("silenced");
    second.Err("silenced");

    EXPECT_EQ(console.lines, (std::vector<Line>{{ConsoleLevel::Info, "[LogManagerTest.Shared]: written"},
                                                {ConsoleLevel::Error, "[LogManagerTest.Shared]: written"}}));
}

TEST(LogManagerTest, LoggerInstanceIsNewAndNotRegistered) {
    ILog& registered = LogManager::GetLogger("LogManagerTest.Instance");
    const std::unique_ptr<ILog> made = LogManager::GetLoggerInstance("LogManagerTest.Instance");

    // The caller owns the new logger; asking for the same category afterwards must still find the
    // registered one.
    EXPECT_NE(made.get(), &registered);
    EXPECT_EQ(&LogManager::GetLogger("LogManagerTest.Instance"), &registered);
}

}  // namespace
}  // namespace crowd
