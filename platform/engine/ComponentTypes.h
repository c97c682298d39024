#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/Component.h"

namespace engine {

class FieldReader;

// The component types that scene files and templates may name: a factory and a reader of the
// editor fields per type name. The engine registers its own types; other libraries and the game
// register theirs before scenes load.
class ComponentTypes {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using Reader = std::function<void(Component&, const FieldReader&)>;

    struct Type {
        std::string name;
        Factory create;
        Reader read;  // empty for a type without editor fields
    };

    // A type made with its default constructor; `read` takes the editor fields (may be empty).
    template <class T>
    void Register(std::string name, std::function<void(T&, const FieldReader&)> read = {}) {
        static_assert(std::is_base_of_v<Component, T>);
        Reader reader;
        if (read) {
            reader = [read = std::move(read)](Component& component, const FieldReader& fields) {
                read(static_cast<T&>(component), fields);
            };
        }
        Register(
            std::move(name), [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
            std::move(reader));
    }
    // Raises std::invalid_argument when the name is taken or the factory is empty.
    void Register(std::string name, Factory create, Reader read);

    // nullptr when no type has that name.
    const Type* Find(std::string_view name) const;

private:
    std::map<std::string, Type, std::less<>> _types;
};

}  // namespace engine
