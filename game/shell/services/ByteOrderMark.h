#pragma once

#include <string>

namespace crowd {

// The UTF-8 text of a file's bytes. A leading byte-order mark of UTF-8, UTF-16 or UTF-32 (either byte
// order) names the encoding and is dropped; without one the bytes are taken as UTF-8 as they are.
// Code units that do not make a character become U+FFFD.
std::string DecodeByByteOrderMark(std::string bytes);

}  // namespace crowd
