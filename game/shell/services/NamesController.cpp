#include "game/shell/services/NamesController.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace crowd {
namespace {

using namespace std::string_view_literals;

const std::string fallbackName = "Bot";
// The longest name the name form accepts, in UTF-16 code units.
constexpr std::size_t kMaxNameLength = 35;

// The white space of Unicode in UTF-8, other than the line ends, which never reach a line.
constexpr std::array whiteSpace = {
    " "sv,      "\t"sv,     "\v"sv,     "\f"sv,     "\u0085"sv, "\u00A0"sv, "\u1680"sv, "\u2000"sv,
    "\u2001"sv, "\u2002"sv, "\u2003"sv, "\u2004"sv, "\u2005"sv, "\u2006"sv, "\u2007"sv, "\u2008"sv,
    "\u2009"sv, "\u200A"sv, "\u2028"sv, "\u2029"sv, "\u202F"sv, "\u205F"sv, "\u3000"sv,
};

bool IsBlank(std::string_view line) {
    while (!line.empty()) {
        const auto* space =
            std::find_if(whiteSpace.begin(), whiteSpace.end(),
                         [line](std::string_view candidate) { return line.starts_with(candidate); });
        if (space == whiteSpace.end())
            return false;
        line.remove_prefix(space->size());
    }
    return true;
}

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

// The line as a name fit to show: bytes that are not UTF-8 become U+FFFD, and it ends where the
// name form's limit would (in UTF-16 code units), so a huge line cannot flood a screen or the log.
std::string ShownName(std::string_view line) {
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

std::vector<std::string> ParseNames(std::string_view text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string_view line = text.substr(start, end - start);
        if (!IsBlank(line))
            names.push_back(ShownName(line));
        start = end + 1;
    }
    return names;
}

}  // namespace

NamesController::NamesController(std::shared_ptr<IRandomService> randomService, engine::Resources& resources)
    : _randomService(std::move(randomService)) {
    if (const std::string* text = resources.LoadText("names"))
        _names = ParseNames(*text);
    if (_names.empty()) {
        Log.ErrF("The \"names\" resource is missing or holds no names; every bot is named \"{0}\"",
                 {fallbackName});
    }
}

const std::string& NamesController::GetRandomName() const {
    if (_names.empty())
        return fallbackName;
    return _names.at(static_cast<std::size_t>(_randomService->Range(0, static_cast<int>(_names.size()))));
}

}  // namespace crowd
