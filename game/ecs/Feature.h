#pragma once

#include <string_view>

#include "platform/ecs/Systems.h"

namespace crowd {

// An ordered group of systems that runs as one member of an enclosing list. The display name is
// accepted for symmetry with other lists and not kept.
class Feature : public ecs::Systems {
public:
    Feature() = default;
    explicit Feature(std::string_view) {}
};

}  // namespace crowd
