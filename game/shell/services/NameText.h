#pragma once

#include <string>
#include <string_view>

namespace crowd {

// The text as a name fit to show: bytes that are not UTF-8 become U+FFFD, and it ends where the name
// form's limit would (35 UTF-16 code units), so that a huge name from a file cannot flood a screen
// or the log.
std::string FitName(std::string_view text);

}  // namespace crowd
