#include "game/shell/services/NameText.h"

namespace crowd {
namespace {

// The longest name the name form accepts, in UTF-16 code units.
constexpr std::size_t kMaxNameLength = 35;

// The length in bytes of the well-formed UTF-8 sequence at the start of `text`, or 0 when its first
// byte begins none (a stray continuation byte, an overlong form, a surrogate, a cut sequence).
std::size_t SequenceLength(std::string_view text) {
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;  // the range of the second byte, narrower after some leads
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

}  // namespace

std::string FitName(std::string_view line) {
    std::string name;
    std::size_t units = 0;
    while (!line.empty()) {
        const std::size_t length = SequenceLength(line);
        const std::size_t width = length == 4 ? 2 : 1;  // a character beyond U+FFFF takes two units
        if (units + width > kMaxNameLength)
            break;
        units += width;
        name += length == 0 ? std::string_view("\uFFFD") : line.substr(0, length);
        line.remove_prefix(length == 0 ? 1 : length);
    }
    return name;
}

}  // namespace crowd
