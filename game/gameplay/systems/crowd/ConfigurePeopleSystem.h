#pragma once

namespace crowd {

// Kept for its name only: it has no system role and nothing creates it.
class ConfigurePeopleSystem {
public:
    ConfigurePeopleSystem() = default;
};

}  // namespace crowd
