/*
 * Builds the key help by walking the configuration once, turning key codes into names through
 * KeyNames() and category and action ids through the configuration's own name maps.
 */
#include "platform/input/KeysText.h"

#include <string_view>

namespace input {
namespace {

void AppendKeys(std::string& text, const std::vector<int>& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0)
            text += '/';
        text += KeyNames()[static_cast<std::size_t>(keys[i])];
    }
}

// The map is keyed by name, so finding an id takes a linear search. If two names share the id, the
// alphabetically first wins. The view points into the map's key and is valid only while the map
// is.
std::string_view NameOf(const std::map<std::string, int, std::less<>>& ids, int id) {
    for (const auto& [name, value] : ids) {
        if (value == id)
            return name;
    }
    return "?";
}

}  // namespace

std::string DescribeKeys(const InputConfig& config) {
    std::string text;
    const ScreenKeysData& screen = config.screenKeys;
    if (!screen.next.empty() || !screen.previous.empty()) {
        text += "  ";
        AppendKeys(text, screen.next);
        text += ", ";
        AppendKeys(text, screen.previous);
        text += ": move between the buttons and fields of the screen in front\n";
    }
    if (!screen.press.empty()) {
        text += "  ";
        AppendKeys(text, screen.press);
        text += ": press the chosen one\n";
    }
    for (const InputMapData& map : config.maps) {
        text += "  ";
        text += NameOf(config.categoryIds, map.categoryId);
        text += ":";
        // The first entry follows a space and later ones a comma, across buttons and axes alike: "
        // Walk: X Jump, Left/Right Move".
        std::string_view separator = " ";
        for (const ButtonBinding& button : map.buttons) {
            ((text += separator) += KeyNames()[static_cast<std::size_t>(button.element)]) += ' ';
            text += NameOf(config.actionIds, button.action);
            separator = ", ";
        }
        for (const AxisBinding& axis : map.axes) {
            // An axis without a positive key has nothing to name, and a negative code cast to an
            // index would run out of range.
            if (axis.positive < 0)
                continue;
            ((text += separator) += KeyNames()[static_cast<std::size_t>(axis.negative)]) += '/';
            (text += KeyNames()[static_cast<std::size_t>(axis.positive)]) += ' ';
            text += NameOf(config.actionIds, axis.action);
            separator = ", ";
        }
        text += '\n';
    }
    return text;
}

}  // namespace input
