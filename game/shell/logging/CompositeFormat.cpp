#include "game/shell/logging/CompositeFormat.h"

#include <cstddef>
#include <optional>

namespace crowd {
namespace {

// The argument index of a placeholder "{digits}" at the start of `text`, and the placeholder's
// length; none for anything else.
struct Placeholder {
    std::size_t index;
    std::size_t length;
};

std::optional<Placeholder> ReadPlaceholder(std::string_view text) {
    // More digits than any argument list could need is not a placeholder (and cannot overflow).
    constexpr std::size_t maximumDigits = 9;
    std::size_t index = 0;
    std::size_t position = 1;
    while (position < text.size() && text[position] >= '0' && text[position] <= '9') {
        if (position > maximumDigits)
            return std::nullopt;
        index = index * 10 + static_cast<std::size_t>(text[position] - '0');
        ++position;
    }
    if (position == 1 || position == text.size() || text[position] != '}')
        return std::nullopt;
    return Placeholder{index, position + 1};
}

}  // namespace

void AppendCompositeFormat(std::string& out, std::string_view format,
                           std::span<const FormatArgument> arguments) {
    std::size_t position = 0;
    while (position < format.size()) {
        const std::size_t brace = format.find_first_of("{}", position);
        if (brace == std::string_view::npos) {
            out.append(format.substr(position));
            return;
        }
        out.append(format.substr(position, brace - position));
        const std::string_view rest = format.substr(brace);
        if (rest.size() > 1 && rest[1] == rest[0]) {
            out.push_back(rest[0]);
            position = brace + 2;
            continue;
        }
        const std::optional<Placeholder> placeholder = rest[0] == '{' ? ReadPlaceholder(rest) : std::nullopt;
        if (placeholder && placeholder->index < arguments.size()) {
            out.append(arguments[placeholder->index].text());
            position = brace + placeholder->length;
        } else {
            out.push_back(rest[0]);
            position = brace + 1;
        }
    }
}

}  // namespace crowd
