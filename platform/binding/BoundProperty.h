#pragma once

#include <concepts>
#include <typeinfo>
#include <utility>

#include "platform/engine/ListenerList.h"

namespace binding {

// Hears that a bound value changed.
class IPropertyListener {
public:
    virtual void OnPropertyChanged() = 0;

protected:
    ~IPropertyListener() = default;
};

// A bound value without its type: what a view holds on to.
class PropertyBase {
public:
    PropertyBase(const PropertyBase&) = delete;
    PropertyBase& operator=(const PropertyBase&) = delete;

    const std::type_info& valueType() const { return _valueType; }

    void AddListener(IPropertyListener& listener) { _listeners.Add(listener); }
    void RemoveListener(IPropertyListener& listener) { _listeners.Remove(listener); }

protected:
    explicit PropertyBase(const std::type_info& valueType) : _valueType(valueType) {}
    ~PropertyBase() = default;

    void NotifyChanged() {
        _listeners.Notify([](IPropertyListener& listener) { listener.OnPropertyChanged(); });
    }

private:
    const std::type_info& _valueType;
    engine::ListenerList<IPropertyListener> _listeners;
};

// An observable value of a view model. Writing a different value notifies the bound views before
// the write returns; writing the value it holds notifies nobody (for types that can be compared).
template <class T>
class BoundProperty final : public PropertyBase {
public:
    explicit BoundProperty(T initial = T{}) : PropertyBase(typeid(T)), _value(std::move(initial)) {}

    const T& Value() const { return _value; }
    void Value(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (std::as_const(_value) == std::as_const(value))
                return;
        }
        _value = std::move(value);
        NotifyChanged();
    }

private:
    T _value;
};

}  // namespace binding
