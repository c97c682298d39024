#pragma once

#include <stdexcept>

namespace crowd {

// An operation that cannot be carried out in the state the game is in.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace crowd
