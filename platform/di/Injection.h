#pragma once

#include <concepts>
#include <memory>
#include <tuple>
#include <type_traits>

namespace di {

// Injection into objects after construction. A type opts in with a static `Injections()` that
// returns a std::tuple of member pointers, each of which the container fills in tuple order:
//   - a field `std::shared_ptr<X> T::*`: set to the resolved X (field injection for scene scripts);
//   - a method `void (T::*)(std::shared_ptr<A>, std::shared_ptr<B>, ...)`: called with the resolved
//     A, B, ... (method injection, such as a holder's `Construct`; property injection through the
//     setter of a read-write property).
// The container injects every object that a binding's factory makes, and existing objects given to
// Container::Inject.
template <class T>
concept HasInjections = requires {
    T::Injections();
};

// Picks the setter out of a read-write property `P()` / `P(value)` for `Injections()`:
// `di::Property<Motor>(&Car::Motor)`.
template <class X, class C>
constexpr auto Property(void (C::*setter)(std::shared_ptr<X>)) {
    return setter;
}

template <class X, class C>
constexpr auto Property(void (C::*setter)(const std::shared_ptr<X>&)) {
    return setter;
}

namespace detail {

template <class P>
struct IsSharedPtr : std::false_type {};
template <class X>
struct IsSharedPtr<std::shared_ptr<X>> : std::true_type {};

}  // namespace detail
}  // namespace di
