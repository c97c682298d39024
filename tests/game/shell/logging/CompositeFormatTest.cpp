/*
 * Checks the text that AppendCompositeFormat builds from a format and its arguments, and the text
 * that FormatArgument gives to numbers and bools. Format() appends to a string that already holds
 * "> ", so its results also show that earlier output stays in front.
 */
#include "game/shell/logging/CompositeFormat.h"
#include "tests/TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace crowd {
namespace {

std::string Format(std::string_view format, std::vector<FormatArgument> arguments) {
    std::string out = "> ";
    AppendCompositeFormat(out, format, arguments);
    return out;
}

struct FormatCase {
    const char* format;
    const char* expected;
};

class CompositeFormatTest : public ::testing::TestWithParam<FormatCase> {};

// Two arguments: "a" and "{0}", the second one a text that looks like a placeholder.
TEST_P(CompositeFormatTest, FillsPlaceholdersAndCopiesEverythingElse) {
    // Inserted text is not scanned again: "{0}/{1}" gives "a/{0}" and not "a/a".
    EXPECT_EQ(Format(GetParam().format, {"a", "{0}"}), std::string("> ") + GetParam().expected);
}

// A placeholder that cannot be filled stays as typed: index 2 is past the two arguments, and the
// run of nines does not fit 64 bits. Doubled braces give one, so "{{{0}}}" becomes "{a}".
INSTANTIATE_TEST_SUITE_P(
    Formats, CompositeFormatTest,
    ::testing::Values(FormatCase{"no placeholder", "no placeholder"}, FormatCase{"", ""},
                      FormatCase{"{0}/{1}", "a/{0}"}, FormatCase{"{1} {0} {0}", "{0} a a"},
                      FormatCase{"{{0}} {{", "{0} {"}, FormatCase{"}}{0}}}", "}a}"}, FormatCase{"{", "{"},
                      FormatCase{"}", "}"}, FormatCase{"x{0", "x{0"}, FormatCase{"{}", "{}"},
                      FormatCase{"{x}", "{x}"}, FormatCase{"{-1}", "{-1}"}, FormatCase{"{ 0}", "{ 0}"},
                      FormatCase{"{2}", "{2}"}, FormatCase{"{0:D2}", "{0:D2}"}, FormatCase{"{00}", "a"},
                      FormatCase{"{99999999999999999999}", "{99999999999999999999}"},
                      FormatCase{"{{{0}}}", "{a}"}),
    (test_names::ByIndexAndFields<&FormatCase::format, &FormatCase::expected>{}));

TEST(FormatArgumentTest, NumbersAndBoolsTakeTheirPlainTextForm) {
    // 0.1f must print as a float; widened to double it would show digits such as 0.10000000149.
    EXPECT_EQ(Format("{0} {1} {2} {3} {4} {5}", {-5, 4000000000u, 0.5f, 1e-05, true, 0.1f}),
              "> -5 4000000000 0.5 1e-05 true 0.1");
}

TEST(FormatArgumentTest, CopiedNumberArgumentKeepsItsDigits) {
    const FormatArgument original(42);
    const FormatArgument copy = original;
    EXPECT_EQ(copy.text(), "42");
}

}  // namespace
}  // namespace crowd
