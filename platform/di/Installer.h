#pragma once

namespace di {

class Container;

// A list of bindings, signal declarations and handler bindings. Container::Install runs it; an
// installer may install others from its InstallBindings.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace di
