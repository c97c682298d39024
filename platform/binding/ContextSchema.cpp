/*
 * Keeps the names of a view-model type's properties and commands and finds them by linear search.
 * Both kinds share one set of names, so a path's last part cannot mean two things.
 */
#include "platform/binding/ContextSchema.h"

#include <stdexcept>

#include "platform/signals/TypeName.h"

namespace binding {

// Without namespaces: "StartScreenContext", "bool", "string".
std::string ReadableTypeName(const std::type_info& type) {
    if (type == typeid(std::string))
        return "string";
    std::string name = signals::TypeName(type);
    const auto scope = name.rfind("::");
    // A template name stays whole, since its last "::" may lie inside the arguments: cutting
    // "Box<crowd::Skin>" there would leave "Skin>".
    if (name.find('<') != std::string::npos || scope == std::string::npos)
        return name;
    // Skips both colons: in "crowd::StartScreenContext" the scope is at 5, so the name starts at
    // 7.
    return name.substr(scope + 2);
}

// The pointer leads into the vector, so a later Add may invalidate it.
const ContextSchema::Property* ContextSchema::FindProperty(std::string_view name) const {
    for (const Property& property : _properties) {
        if (property.name == name)
            return &property;
    }
    return nullptr;
}

const ContextSchema::Command* ContextSchema::FindCommand(std::string_view name) const {
    for (const Command& command : _commands) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

void ContextSchema::CheckFree(std::string_view name) const {
    if (FindProperty(name) != nullptr || FindCommand(name) != nullptr)
        throw std::logic_error(_typeName + " lists '" + std::string(name) + "' twice");
}

void ContextSchema::Add(Property property) {
    // Checking first means a duplicate raises before the list has changed.
    CheckFree(property.name);
    _properties.push_back(std::move(property));
}

void ContextSchema::Add(Command command) {
    CheckFree(command.name);
    _commands.push_back(std::move(command));
}

}  // namespace binding
