#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/binding/BoundProperty.h"
#include "platform/binding/ContextSchema.h"

// A view model writes each bound property once, as a row of one table macro that takes the two
// kinds of row:
//   VALUE(Type, Name, name, initial...)  a value: the public `Name()` reads it (by value for a
//                                        scalar, else by const reference) and `Name(value)`
//                                        writes it; `initial` is optional (else `Type{}`)
//   PART(Type, Name, name)               a nested view model or a list, made in the constructor
//                                        and never replaced: `Name()` gives the object itself
// Each row names the property and its field `nameProperty` (a private BoundProperty; a PART's
// holds a shared pointer to Type). The class expands its table three times, with the accessors,
// the fields and its Bindings():
//   CROWD_BOUND_ACCESSORS(TABLE)                       (public)
//   CROWD_BOUND_FIELDS(TABLE)                          (private)
//   CROWD_BOUND_BINDINGS(Class, TABLE, commands...)    the properties in row order, then commands
// Comments in a table are written /* like this */: a line comment would swallow the next row.

namespace binding {

// How a value property is read: a scalar by value, anything else by const reference.
template <class T>
using ReadAs = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

}  // namespace binding

#define CROWD_BOUND_VALUE_ACCESSORS_(Type, Name, name, ...) \
    ::binding::ReadAs<Type> Name() const {                  \
        return name##Property.Value();                      \
    }                                                       \
    void Name(Type value) {                                 \
        name##Property.Value(std::move(value));             \
    }
#define CROWD_BOUND_PART_ACCESSORS_(Type, Name, name) \
    Type& Name() const {                              \
        return *name##Property.Value();               \
    }
#define CROWD_BOUND_VALUE_FIELD_(Type, Name, name, ...) \
    ::binding::BoundProperty<Type> name##Property{__VA_ARGS__};
#define CROWD_BOUND_PART_FIELD_(Type, Name, name) \
    ::binding::BoundProperty<std::shared_ptr<Type>> name##Property;
#define CROWD_BOUND_BIND_(Type, Name, name, ...) , std::tuple(::binding::Bind(#Name, &Self::name##Property))

#define CROWD_BOUND_ACCESSORS(TABLE) TABLE(CROWD_BOUND_VALUE_ACCESSORS_, CROWD_BOUND_PART_ACCESSORS_)
#define CROWD_BOUND_FIELDS(TABLE) TABLE(CROWD_BOUND_VALUE_FIELD_, CROWD_BOUND_PART_FIELD_)
#define CROWD_BOUND_BINDINGS(Class, TABLE, ...)                                           \
    [] {                                                                                  \
        using Self = Class;                                                               \
        return std::tuple_cat(std::tuple<>() TABLE(CROWD_BOUND_BIND_, CROWD_BOUND_BIND_), \
                              std::tuple(__VA_ARGS__));                                   \
    }()
