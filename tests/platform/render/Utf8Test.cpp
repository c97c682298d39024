/*
 * Decodes whole strings code point by code point and compares the results, for valid text and for
 * broken byte sequences.
 */
#include "platform/render/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace render {
namespace {

std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> codePoints;
    // NextCodePoint moves the position on itself; the loop ends only because it advances on broken
    // bytes too.
    for (std::size_t position = 0; position < text.size();)
        codePoints.push_back(NextCodePoint(text, position));
    return codePoints;
}

TEST(Utf8Test, DecodesTextAndReplacesBrokenSequences) {
    struct Case {
        std::string text;
        std::vector<char32_t> expected;
    };
    // The last text is split in two literals because "a" is a hex digit and would otherwise join
    // the escape before it.
    const std::vector<Case> cases = {
        {"Ab", {U'A', U'b'}},
        {"\xC3\xA9t\xC3\xA9", {U'é', U't', U'é'}},
        {"\xE2\x82\xAC", {U'€'}},
        {"\xF0\x9F\x98\x80", {U'\U0001F600'}},
        {"\xC3", {0xFFFD}},                          // cut short
        {"\xC0\xAF", {0xFFFD, 0xFFFD}},              // overlong "/"
        {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},  // a UTF-16 surrogate
        {"\xFF"
         "a",
         {0xFFFD, U'a'}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Decode(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace render
