#include "platform/input/KeyDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Elements.h"

namespace input {
namespace {

// Feeds each chunk in turn, then flushes; gives the names of the keys decoded.
std::vector<std::string> Decode(std::vector<std::string> chunks) {
    KeyDecoder decoder;
    std::vector<std::string> keys;
    auto record = [&](int key) { keys.emplace_back(KeyNames()[static_cast<std::size_t>(key)]); };
    for (const std::string& chunk : chunks)
        decoder.Feed(chunk, record);
    decoder.Flush(record);
    return keys;
}

using Keys = std::vector<std::string>;

struct DecodeCase {
    const char* what;
    std::vector<std::string> chunks;
    Keys keys;
};

class KeyDecoderTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(KeyDecoderTest, DecodesTerminalBytes) {
    EXPECT_EQ(Decode(GetParam().chunks), GetParam().keys) << GetParam().what;
}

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
                      DecodeCase{"an unfinished sequence is dropped at the flush", {"\x1b[1;"}, {}}));

TEST(KeyDecoderTextTest, TypedBytesOutsideSequencesAreText) {
    KeyDecoder decoder;
    std::string text;
    int keys = 0;
    decoder.Feed(
        "Zo\xc3\xab!\x1b[A\x1bk\x7f\r\t", [&](int) { ++keys; }, [&](char c) { text.push_back(c); });
    EXPECT_EQ(text, "Zo\xc3\xab!\b\n");  // UTF-8 as it is; no arrow, Alt+key or tab
    EXPECT_EQ(keys, 7);                  // Z, O, Up, K, Backspace, Enter, Tab
}

}  // namespace
}  // namespace input
