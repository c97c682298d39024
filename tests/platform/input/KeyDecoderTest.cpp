/*
 * Feeds raw terminal bytes to the decoder and checks the keys, the text and the mouse clicks that
 * come out through callbacks. The decoder keeps an unfinished escape sequence between calls, so
 * the cases also split their bytes over several chunks. Flush() settles what is still open at the
 * end.
 */
#include "platform/input/KeyDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Elements.h"
#include "tests/TestNames.h"

namespace input {
namespace {

// Feeds each chunk in turn, then flushes; gives the names of the keys decoded.
std::vector<std::string> Decode(std::vector<std::string> chunks) {
    // One decoder for all chunks: a sequence begun in one chunk is finished by the next.
    KeyDecoder decoder;
    std::vector<std::string> keys;
    auto record = [&](int key) { keys.emplace_back(KeyNames()[static_cast<std::size_t>(key)]); };
    for (const std::string& chunk : chunks)
        decoder.Feed(chunk, record);
    // Without this a trailing escape byte would stay undecided, as it could still begin a
    // sequence. Here it becomes the Escape key, while a sequence already under way is dropped.
    decoder.Flush(record);
    return keys;
}

using Keys = std::vector<std::string>;

struct DecodeCase {
    // Also used for the test's name, so it must differ between the cases.
    const char* what;
    std::vector<std::string> chunks;
    Keys keys;
};

class KeyDecoderTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(KeyDecoderTest, DecodesTerminalBytes) {
    EXPECT_EQ(Decode(GetParam().chunks), GetParam().keys) << GetParam().what;
}

// Parameters inside an arrow sequence are ignored: "1;5C" is still Right. A second escape byte
// settles the first as the Escape key and starts a sequence of its own, so two of them before "[A"
// give Escape and Up.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyDecoderTest,
    ::testing::Values(DecodeCase{"arrows", {"\x1b[A\x1b[B\x1b[C\x1b[D"}, {"Up", "Down", "Right", "Left"}},
                      DecodeCase{"application-mode arrows", {"\x1bOA\x1bOD"}, {"Up", "Left"}},
                      DecodeCase{"arrow with a modifier", {"\x1b[1;5C"}, {"Right"}},
                      DecodeCase{"WASD in either case", {"wAsD"}, {"W", "A", "S", "D"}},
                      DecodeCase{"enter, space, tab, backspace",
                                 {"\r\n \t\x7f"},
                                 {"Enter", "Enter", "Space", "Tab", "Backspace"}},
                      DecodeCase{"digits", {"07"}, {"0", "7"}},
                      DecodeCase{"a sequence split over feeds", {"\x1b", "[", "B"}, {"Down"}},
                      DecodeCase{"a lone escape at the flush", {"\x1b"}, {"Escape"}},
                      DecodeCase{"escape, then an arrow", {"\x1b\x1b[A"}, {"Escape", "Up"}},
                      DecodeCase{"alt with a key reads as the key", {"\x1bk"}, {"K"}},
                      DecodeCase{"other sequences and bytes are dropped", {"\x1b[3~\x01", "!"}, {}},
                      DecodeCase{"an unfinished sequence is dropped at the flush", {"\x1b[1;"}, {}}),
    test_names::ByFields<&DecodeCase::what>{});

TEST(KeyDecoderTextTest, TypedBytesOutsideSequencesAreText) {
    KeyDecoder decoder;
    std::string text;
    int keys = 0;
    decoder.Feed(
        "Zo\xc3\xab!\x1b[A\x1bk\x7f\r\t", [&](int) { ++keys; }, [&](char c) { text.push_back(c); });
    // Backspace arrives as the byte 7f but is handed on as "\b", and a carriage return as "\n".
    EXPECT_EQ(text, "Zo\xc3\xab!\b\n");  // UTF-8 as it is; no arrow, Alt+key or tab
    // Keys and text are reported separately: "Z" counts as both, "!" is only text and Tab is only
    // a key.
    EXPECT_EQ(keys, 7);                  // Z, O, Up, K, Backspace, Enter, Tab
}

struct MouseCase {
    const char* what;
    std::vector<std::string> chunks;
    std::vector<std::pair<int, int>> clicks;  // column, row
    // Keys and text in the order they came, a key as its name in angle brackets: "k" gives "<K>k".
    std::string typed;
};

class KeyDecoderMouseTest : public ::testing::TestWithParam<MouseCase> {};

// A report is never keys or text, whatever it holds; only a release of the left button clicks.
TEST_P(KeyDecoderMouseTest, ALeftButtonsReleaseClicksItsCell) {
    KeyDecoder decoder;
    std::vector<std::pair<int, int>> clicks;
    std::string typed;
    for (const std::string& chunk : GetParam().chunks)
        decoder.Feed(
            chunk,
            [&](int key) { typed += "<" + std::string(KeyNames()[static_cast<std::size_t>(key)]) + ">"; },
            [&](char c) { typed.push_back(c); },
            [&](KeyDecoder::Click click) { clicks.emplace_back(click.column, click.row); });
    EXPECT_EQ(clicks, GetParam().clicks) << GetParam().what;
    EXPECT_EQ(typed, GetParam().typed) << GetParam().what;
}

// Reports count cells from 1 and clicks from 0, so "12;5" is the cell (11, 4). The final letter
// tells a press, "M", from a release, "m", and the first number must be 0 for the left button. In
// the old form the three bytes after "M" belong to the report, so only the "a" is typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyDecoderMouseTest,
    ::testing::Values(MouseCase{"press and release", {"\x1b[<0;12;5M\x1b[<0;12;5mk"}, {{11, 4}}, "<K>k"},
                      MouseCase{"split over reads", {"\x1b[<0;3", ";9", "m"}, {{2, 8}}, ""},
                      MouseCase{"the right button and a drag do not click",
                                {"\x1b[<2;3;3m\x1b[<32;3;3m\x1b[<0;3;3M"},
                                {},
                                ""},
                      MouseCase{"huge numbers stop growing", {"\x1b[<0;99999999999;1m"}, {{99999, 0}}, ""},
                      MouseCase{"the old form is skipped whole", {"\x1b[M !!a"}, {}, "<A>a"}),
    test_names::ByFields<&MouseCase::what>{});

}  // namespace
}  // namespace input
