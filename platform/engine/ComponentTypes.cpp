/*
 * Checks a registration before storing it, so a refused one leaves the table as it was.
 */
#include "platform/engine/ComponentTypes.h"

#include <stdexcept>

namespace engine {

void ComponentTypes::Register(std::string name, Factory create, Reader read) {
    if (!create)
        throw std::invalid_argument("Component type '" + name + "' has no factory");
    if (_types.contains(name))
        throw std::invalid_argument("Component type '" + name + "' is registered already");
    // Copies the name, which the next line moves into the key.
    Type type{name, std::move(create), std::move(read)};
    _types.emplace(std::move(name), std::move(type));
}

// The pointer stays valid while more types are registered, as map entries do not move.
const ComponentTypes::Type* ComponentTypes::Find(std::string_view name) const {
    const auto found = _types.find(name);
    return found == _types.end() ? nullptr : &found->second;
}

}  // namespace engine
