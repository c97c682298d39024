#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/binding/BindingContext.h"
#include "platform/binding/BoundCollection.h"
#include "platform/binding/BoundProperty.h"

namespace binding {

// What views can bind on one view-model type: its bound properties and its commands, by name.
// C++ has no reflection, so a view model lists them in a static `Bindings()` tuple:
//
//   static auto Bindings() {
//       return std::tuple(binding::Bind("IsActive", &StartScreenContext::isActiveProperty),
//                         binding::BindCommand("OnClicked", &SkinItemContext::OnClicked));
//   }
//
// A property whose value is a shared view model is a nested context ("RateDialog.IsOpened"); one
// whose value is a shared BoundCollection is a list whose items a path picks by index
// ("LeaderboardStats[2].PlayerName"); every other property is a value.
class ContextSchema {
public:
    enum class Kind { Value, Context, Collection };

    struct Property {
        std::string name;
        Kind kind = Kind::Value;
        const std::type_info* valueType = nullptr;
        const ContextSchema& (*nested)() = nullptr;  // the nested or item view model's schema
        std::function<PropertyBase&(BindingContext&)> get;
        std::shared_ptr<BindingContext> (*context)(PropertyBase&) = nullptr;     // Kind::Context
        std::shared_ptr<CollectionBase> (*collection)(PropertyBase&) = nullptr;  // Kind::Collection
    };

    struct Command {
        std::string name;
        std::function<void(BindingContext&)> invoke;
    };

    explicit ContextSchema(std::string typeName) : _typeName(std::move(typeName)) {}

    const std::string& typeName() const { return _typeName; }
    // nullptr when the type has nothing of that name.
    const Property* FindProperty(std::string_view name) const;
    const Command* FindCommand(std::string_view name) const;

    // Raises std::logic_error when the name is taken.
    void Add(Property property);
    void Add(Command command);

private:
    void CheckFree(std::string_view name) const;

    std::string _typeName;
    std::vector<Property> _properties;
    std::vector<Command> _commands;
};

std::string ReadableTypeName(const std::type_info& type);

template <class T, class V>
struct PropertyEntry {
    const char* name;
    BoundProperty<V> T::*field;
};

template <class T>
struct CommandEntry {
    const char* name;
    void (T::*method)();
};

template <class T, class V>
PropertyEntry<T, V> Bind(const char* name, BoundProperty<V> T::*field) {
    return {name, field};
}

template <class T>
CommandEntry<T> BindCommand(const char* name, void (T::*method)()) {
    return {name, method};
}

template <class T>
const ContextSchema& SchemaOf();

namespace detail {

template <class V>
struct PropertyKind {
    static constexpr auto kind = ContextSchema::Kind::Value;
};
template <class U>
requires std::is_base_of_v<BindingContext, U>
struct PropertyKind<std::shared_ptr<U>> {
    static constexpr auto kind = ContextSchema::Kind::Context;
    using Nested = U;
};
template <class U>
struct PropertyKind<std::shared_ptr<BoundCollection<U>>> {
    static constexpr auto kind = ContextSchema::Kind::Collection;
    using Nested = U;
};

template <class T, class V>
void AddEntry(ContextSchema& schema, const PropertyEntry<T, V>& entry) {
    using Kind = PropertyKind<V>;
    ContextSchema::Property property;
    property.name = entry.name;
    property.kind = Kind::kind;
    property.valueType = &typeid(V);
    property.get = [field = entry.field](BindingContext& owner) -> PropertyBase& {
        return static_cast<T&>(owner).*field;
    };
    if constexpr (Kind::kind == ContextSchema::Kind::Context) {
        property.nested = &SchemaOf<typename Kind::Nested>;
        property.context = [](PropertyBase& bound) -> std::shared_ptr<BindingContext> {
            return static_cast<BoundProperty<V>&>(bound).Value();
        };
    } else if constexpr (Kind::kind == ContextSchema::Kind::Collection) {
        property.nested = &SchemaOf<typename Kind::Nested>;
        property.collection = [](PropertyBase& bound) -> std::shared_ptr<CollectionBase> {
            return static_cast<BoundProperty<V>&>(bound).Value();
        };
    }
    schema.Add(std::move(property));
}

template <class T>
void AddEntry(ContextSchema& schema, const CommandEntry<T>& entry) {
    schema.Add(ContextSchema::Command{
        entry.name, [method = entry.method](BindingContext& owner) { (static_cast<T&>(owner).*method)(); }});
}

}  // namespace detail

// The schema of view-model type T, made from T::Bindings() on first use.
template <class T>
const ContextSchema& SchemaOf() {
    static_assert(std::is_base_of_v<BindingContext, T>, "a schema describes a view model");
    static const ContextSchema schema = [] {
        ContextSchema made(ReadableTypeName(typeid(T)));
        if constexpr (requires { T::Bindings(); }) {
            std::apply([&](const auto&... entries) { (detail::AddEntry(made, entries), ...); },
                       T::Bindings());
        }
        return made;
    }();
    return schema;
}

}  // namespace binding
