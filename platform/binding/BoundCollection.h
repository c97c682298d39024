#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/binding/BindingContext.h"
#include "platform/binding/BoundProperty.h"
#include "platform/engine/ListenerList.h"

namespace binding {

// A list of item view models without their type: what a view's path walks through.
class CollectionBase {
public:
    CollectionBase(const CollectionBase&) = delete;
    CollectionBase& operator=(const CollectionBase&) = delete;

    virtual std::size_t Count() const = 0;
    // Empty past the end.
    virtual std::shared_ptr<BindingContext> ItemAt(std::size_t index) const = 0;

    // Listeners hear of every item added or removed.
    void AddListener(IPropertyListener& listener) { _listeners.Add(listener); }
    void RemoveListener(IPropertyListener& listener) { _listeners.Remove(listener); }

protected:
    CollectionBase() = default;
    ~CollectionBase() = default;

    void NotifyChanged() {
        _listeners.Notify([](IPropertyListener& listener) { listener.OnPropertyChanged(); });
    }

private:
    engine::ListenerList<IPropertyListener> _listeners;
};

// The observable list of a view model: item view models, shared with whoever holds them.
template <class T>
class BoundCollection final : public CollectionBase {
    static_assert(std::is_base_of_v<BindingContext, T>, "items are view models");

public:
    BoundCollection() = default;

    std::size_t Count() const override { return _items.size(); }
    std::shared_ptr<BindingContext> ItemAt(std::size_t index) const override {
        return index < _items.size() ? _items[index] : nullptr;
    }
    // The item at `index`; throws std::out_of_range past the end.
    T& operator[](std::size_t index) const { return *_items.at(index); }

    // Raises std::invalid_argument for an empty pointer: every item is a view model.
    void Add(std::shared_ptr<T> item) {
        if (!item)
            throw std::invalid_argument("a list item must be a view model, not empty");
        _items.push_back(std::move(item));
        NotifyChanged();
    }
    void Clear() {
        _items.clear();
        NotifyChanged();
    }

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::vector<std::shared_ptr<T>> _items;
};

}  // namespace binding
