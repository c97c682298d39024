/*
 * Decodes one UTF-8 sequence per call and always moves on by at least one byte, so a loop over
 * damaged text still ends.
 */
#include "platform/render/Utf8.h"

namespace render {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

// `position` must be below the text's size, since the lead byte is read unchecked. The bytes E2 82
// AC leave 2, 2 and 0x2C after masking, which join to 0x20AC.
char32_t NextCodePoint(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position]);
    int length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        ++position;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
        ++position;
        return kReplacement;
    }
    if (position + static_cast<std::size_t>(length) > text.size()) {
        ++position;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[position + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            ++position;
            return kReplacement;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // `smallest` catches overlong forms: C0 80 decodes to 0, below 0x80. Surrogates and values
    // past U+10FFFF are refused too.
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++position;
        return kReplacement;
    }
    position += static_cast<std::size_t>(length);
    return codePoint;
}

}  // namespace render
