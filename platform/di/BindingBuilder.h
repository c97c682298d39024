#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/di/Binding.h"

namespace di {
namespace detail {

// One resolved constructor argument: the constructor takes it as a reference or as a shared pointer.
template <class X>
struct Argument {
    std::shared_ptr<X> object;

    operator X&() const { return *object; }
    template <class Y>
    requires std::is_convertible_v<X*, Y*>
    operator std::shared_ptr<Y>() const { return object; }
};

}  // namespace detail

// Completes a binding made by Container::Bind: where its objects come from and how many there are.
//   container.Bind<IInputService>().To<MappedInputService>().AsSingle();
//   container.Bind<CharPool>().FromFactory(makeCharPool).AsSingle().Eager();
//   container.Bind<PoolSettings>("charPool").FromInstance(settings.CharPool);
// A type that is default-constructible is made with `std::make_shared<T>()` unless told otherwise.
template <class T>
class BindingBuilder {
public:
    explicit BindingBuilder(detail::Binding<T>& binding) : _binding(binding) {}

    // Objects are `std::make_shared<Impl>(args...)`, each argument the object that the container
    // resolves for one of `Args`, from left to right, and handed to the constructor as a reference
    // or as a `std::shared_ptr`, whichever it takes: an interface bound to its implementation, or a
    // type to the objects its constructor takes (`Bind<Car>().To<Car, Motor, Wheels>()`).
    template <class Impl, class... Args>
    BindingBuilder& To() {
        static_assert(std::is_convertible_v<Impl*, T*>, "the implementation must derive from the bound type");
        return FromFactory([](auto& container) {
            // Braces resolve the arguments from left to right.
            std::tuple<detail::Argument<Args>...> arguments{
                detail::Argument<Args>{container.template Resolve<Args>()}...};
            return std::apply([](auto&... argument) { return std::make_shared<Impl>(argument...); },
                              arguments);
        });
    }

    // Constructor injection: `factory(container)` returns a `std::shared_ptr` to a new object, made
    // from what it resolves through the container that owns this binding. The container then
    // injects the object (see Injection.h).
    template <class Factory>
    BindingBuilder& FromFactory(Factory factory) {
        _binding.factory = [factory = std::move(factory)](auto& container) -> std::shared_ptr<T> {
            auto made = factory(container);
            if (made)
                container.Inject(*made);
            return made;
        };
        return *this;
    }

    // An existing object, shared with the container; it is not injected.
    void FromInstance(std::shared_ptr<T> instance) {
        _binding.factory = nullptr;
        _binding.single = std::move(instance);
        _binding.scope = detail::Scope::Single;
    }

    // An existing object that the container only refers to (a scene object, a settings record): it
    // must outlive the container.
    void FromInstance(T& instance) { FromInstance(std::shared_ptr<T>(std::shared_ptr<T>(), &instance)); }

    // One object per container, made when first needed (or while the container is built, if Eager).
    BindingBuilder& AsSingle() {
        _binding.scope = detail::Scope::Single;
        return *this;
    }

    // A new object for every request; the requester owns it.
    BindingBuilder& AsPerRequest() {
        _binding.scope = detail::Scope::PerRequest;
        return *this;
    }

    // The single object is made while the container is built, in binding order.
    BindingBuilder& Eager() {
        _binding.eager = true;
        return *this;
    }

private:
    detail::Binding<T>& _binding;
};

}  // namespace di
