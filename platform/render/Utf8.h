#pragma once

#include <cstddef>
#include <string_view>

namespace render {

// The code point that starts at `position` of UTF-8 `text`, moving `position` past it. A broken
// or overlong sequence reads as U+FFFD and moves one byte on.
char32_t NextCodePoint(std::string_view text, std::size_t& position);

}  // namespace render
