#pragma once

#include <string>

#include "platform/input/InputConfig.h"

namespace input {

// The keys of an input configuration as text for a person, a line each: the keys that work the
// screens' controls, then each map category's keys with the actions they press or steer.
std::string DescribeKeys(const InputConfig& config);

}  // namespace input
