#pragma once

#include <stdexcept>
#include <string>

namespace signals {

// Misuse of the bus: a signal that was never declared, or a handler attached twice.
class SignalError : public std::logic_error {
public:
    explicit SignalError(const std::string& message) : std::logic_error(message) {}
};

}  // namespace signals
