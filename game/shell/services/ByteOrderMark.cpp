/*
 * Converts file bytes to UTF-8 by the mark they begin with. The mark is cut off and picks the
 * decoder and byte order; the decoder reads fixed-width units, joins UTF-16 surrogate pairs and
 * appends each character as UTF-8. Malformed UTF-16 or UTF-32 yields replacement characters
 * instead of an error, while UTF-8 bytes pass through unchecked.
 */
#include "game/shell/services/ByteOrderMark.h"

#include <cstddef>
#include <string_view>

namespace crowd {
namespace {

using namespace std::string_view_literals;

constexpr char32_t replacementCharacter = 0xFFFD;

enum class ByteOrder { LittleEndian, BigEndian };

bool IsSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// The lead byte carries the top bits and each following byte six more: U+20AC becomes E2 82 AC.
// Nothing is checked here, so callers replace surrogates and values above 0x10FFFF first.
void AppendUtf8(std::string& out, char32_t character) {
    const auto byte = [&out](char32_t value) { out.push_back(static_cast<char>(value)); };
    if (character < 0x80) {
        byte(character);
    } else if (character < 0x800) {
        byte(0xC0 | character >> 6);
        byte(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        byte(0xE0 | character >> 12);
        byte(0x80 | (character >> 6 & 0x3F));
        byte(0x80 | (character & 0x3F));
    } else {
        byte(0xF0 | character >> 18);
        byte(0x80 | (character >> 12 & 0x3F));
        byte(0x80 | (character >> 6 & 0x3F));
        byte(0x80 | (character & 0x3F));
    }
}

// The code unit of `width` bytes at `at`.
char32_t ReadUnit(std::string_view bytes, std::size_t at, std::size_t width, ByteOrder order) {
    char32_t unit = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const std::size_t index = order == ByteOrder::BigEndian ? at + i : at + width - 1 - i;
        // The cast to unsigned char keeps bytes from 0x80 up from sign-extending into the higher
        // bits. Little-endian bytes 3D D8 are read last first and give 0xD83D.
        unit = unit << 8 | static_cast<unsigned char>(bytes[index]);
    }
    return unit;
}

std::string DecodeUtf16(std::string_view bytes, ByteOrder order) {
    std::string text;
    std::size_t at = 0;
    for (; at + 2 <= bytes.size(); at += 2) {
        const char32_t unit = ReadUnit(bytes, at, 2, order);
        // A high surrogate needs a low one right after it: D83D DE00 gives 0x10000 + (0x3D << 10)
        // + 0x200 = 0x1F600. Otherwise it is replaced alone and the next unit is decoded on its
        // own.
        if (unit <= 0xDBFF && unit >= 0xD800 && at + 4 <= bytes.size()) {
            const char32_t low = ReadUnit(bytes, at + 2, 2, order);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                at += 2;
                continue;
            }
        }
        AppendUtf8(text, IsSurrogate(unit) ? replacementCharacter : unit);
    }
    if (at < bytes.size())
        AppendUtf8(text, replacementCharacter);
    return text;
}

std::string DecodeUtf32(std::string_view bytes, ByteOrder order) {
    std::string text;
    std::size_t at = 0;
    for (; at + 4 <= bytes.size(); at += 4) {
        const char32_t unit = ReadUnit(bytes, at, 4, order);
        AppendUtf8(text, unit > 0x10FFFF || IsSurrogate(unit) ? replacementCharacter : unit);
    }
    // One to three leftover bytes give one replacement character together.
    if (at < bytes.size())
        AppendUtf8(text, replacementCharacter);
    return text;
}

}  // namespace

std::string DecodeByByteOrderMark(std::string bytes) {
    const std::string_view view = bytes;
    // The UTF-32 little-endian mark begins with the UTF-16 one, so it is looked for first.
    if (view.starts_with("\xEF\xBB\xBF"sv))
        return bytes.erase(0, 3);
    // The sv suffix keeps the zero bytes in the mark; as a plain C string it would end after FF FE
    // and match UTF-16 text too.
    if (view.starts_with("\xFF\xFE\0\0"sv))
        return DecodeUtf32(view.substr(4), ByteOrder::LittleEndian);
    if (view.starts_with("\0\0\xFE\xFF"sv))
        return DecodeUtf32(view.substr(4), ByteOrder::BigEndian);
    if (view.starts_with("\xFF\xFE"sv))
        return DecodeUtf16(view.substr(2), ByteOrder::LittleEndian);
    if (view.starts_with("\xFE\xFF"sv))
        return DecodeUtf16(view.substr(2), ByteOrder::BigEndian);
    return bytes;
}

}  // namespace crowd
