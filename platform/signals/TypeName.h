#pragma once

#include <string>
#include <typeindex>

namespace signals {

// The readable name of a type ("ResetGameSignal", "game::CharPool"), for error messages.
std::string TypeName(std::type_index type);

}  // namespace signals
