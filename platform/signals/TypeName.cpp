/*
 * Turns a type_index into text with the C++ ABI demangler, falling back to the implementation's
 * own name when demangling fails.
 */
#include "platform/signals/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace signals {

std::string TypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it.
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

}  // namespace signals
