#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace di {

class Container;

namespace detail {

enum class Scope { Unset, Single, PerRequest };

// What a container knows of one (type, id): how objects are made and how many live.
struct BindingBase {
    BindingBase(std::type_index boundType, std::string bindingId)
        : type(boundType), id(std::move(bindingId)) {}
    BindingBase(const BindingBase&) = delete;
    BindingBase& operator=(const BindingBase&) = delete;
    virtual ~BindingBase() = default;

    virtual bool hasSource() const = 0;
    // Drops the container's reference to the single object.
    virtual void Release() = 0;

    std::type_index type;
    std::string id;
    Scope scope = Scope::Unset;
    bool eager = false;
    bool selfAndInterfaces = false;
    bool making = false;  // an object is being made: asking for it again is a cycle
};

template <class T>
struct Binding final : BindingBase {
    explicit Binding(std::string bindingId) : BindingBase(typeid(T), std::move(bindingId)) {}

    bool hasSource() const override { return factory || single; }
    void Release() override { single.reset(); }

    std::function<std::shared_ptr<T>(Container&)> factory;
    std::shared_ptr<T> single;
};

}  // namespace detail
}  // namespace di
