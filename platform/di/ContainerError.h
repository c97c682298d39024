#pragma once

#include <stdexcept>
#include <string>

namespace di {

// A binding that is missing, incomplete or bound twice, a dependency cycle, or a container used
// outside its lifecycle. The message names the type and the binding id.
class ContainerError : public std::logic_error {
public:
    explicit ContainerError(const std::string& message) : std::logic_error(message) {}
};

}  // namespace di
