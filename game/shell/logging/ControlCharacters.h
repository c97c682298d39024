#pragma once

#include <string>

namespace crowd {

// Removes the control characters from UTF-8 text in place: U+0000 to U+001F, U+007F and U+0080 to
// U+009F. Everything else, invalid sequences included, stays as it is.
void RemoveControlCharacters(std::string& text);

}  // namespace crowd
