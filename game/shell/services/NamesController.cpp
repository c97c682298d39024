/*
 * Reads the "names" resource once at construction into a list, one name per non-blank line, and
 * hands out random entries from it. Names can repeat between calls, since a drawn name is not
 * removed. With an empty list the fallback name is returned and the random service is not asked.
 */
#include "game/shell/services/NamesController.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/shell/services/NameText.h"

namespace crowd {
namespace {

using namespace std::string_view_literals;

// A std::string rather than a literal, because GetRandomName returns a reference to it.
const std::string fallbackName = "Bot";

// The white space of Unicode in UTF-8, other than the line ends, which never reach a line.
constexpr std::array whiteSpace = {
    " "sv,      "\t"sv,     "\v"sv,     "\f"sv,     "\u0085"sv, "\u00A0"sv, "\u1680"sv, "\u2000"sv,
    "\u2001"sv, "\u2002"sv, "\u2003"sv, "\u2004"sv, "\u2005"sv, "\u2006"sv, "\u2007"sv, "\u2008"sv,
    "\u2009"sv, "\u200A"sv, "\u2028"sv, "\u2029"sv, "\u202F"sv, "\u205F"sv, "\u3000"sv,
};

// Strips one white space character at a time from the front; an empty line counts as blank.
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

std::vector<std::string> ParseNames(std::string_view text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // Each \r and \n ends a line, so "A\r\nB" gives "A", an empty piece and "B", and the blank
    // test drops the middle one. Spaces around a kept name stay.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string_view line = text.substr(start, end - start);
        if (!IsBlank(line))
            names.push_back(FitName(line));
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
        Log.ErrF(R"(The "names" resource is missing or holds no names; every bot is named "{0}")",
                 {fallbackName});
    }
}

const std::string& NamesController::GetRandomName() const {
    if (_names.empty())
        return fallbackName;
    return _names.at(static_cast<std::size_t>(_randomService->Range(0, static_cast<int>(_names.size()))));
}

}  // namespace crowd
