#pragma once

#include <stdexcept>
#include <string>

namespace ecs {

// The framework's error: what went wrong, and a hint on how to avoid it.
class EcsError : public std::runtime_error {
public:
    EcsError(std::string message, std::string hint)
        : std::runtime_error(message + "\n" + hint), _message(std::move(message)), _hint(std::move(hint)) {}

    const std::string& message() const { return _message; }
    const std::string& hint() const { return _hint; }

private:
    std::string _message;
    std::string _hint;
};

}  // namespace ecs
