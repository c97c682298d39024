#pragma once

#include <cstdint>

namespace crowd {

// The filter of a logger: Info passes information lines, Error passes error lines, All passes both.
// There is no warning line, so Warning passes nothing, like None.
enum class LogLevel : std::int32_t { None = 0, Info = 1, Warning = 2, Error = 3, All = 4 };

}  // namespace crowd
