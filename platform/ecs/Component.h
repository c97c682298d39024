#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/ecs/ChunkedStore.h"

namespace ecs {

// Base of every component record. Records are plain aggregates; the base only lets a context hold
// and recycle records of any type. It has no virtual destructor: a pool destroys the records it made
// by their own type, and keeping records aggregates lets a component table count their fields.
class IComponent {};

// The spare records of one slot, shared by all entities of a context. The pool also owns every
// record it ever made, so a record pointer stays a valid object for the context's whole life.
class ComponentPool {
public:
    bool empty() const { return _spare.empty(); }
    std::size_t size() const { return _spare.size(); }

    IComponent* Pop() {
        IComponent* component = _spare.back();
        _spare.pop_back();
        return component;
    }
    void Push(IComponent* component) { _spare.push_back(component); }

    template <class TComponent>
    TComponent* Make() {
        TComponent* made = _created.Make<TComponent>();
        // Room for every record of the store to be spare at once, so that Push never allocates.
        _spare.reserve(_created.capacity());
        return made;
    }

private:
    std::vector<IComponent*> _spare;
    ChunkedStore _created;
};

// The component records of all entities of a context, laid out slot by slot: the records of one
// slot for consecutive entities sit next to each other, so a loop over a group reads them in order.
class ComponentTable {
public:
    ComponentTable(int totalComponents, ComponentPool* pools)
        : _totalComponents(static_cast<std::size_t>(totalComponents)), _pools(pools) {}

    int totalComponents() const { return static_cast<int>(_totalComponents); }
    // The spare records of a slot.
    ComponentPool& pool(int index) const { return _pools[index]; }

    IComponent*& at(int index, int storageSlot) {
        return _cells[static_cast<std::size_t>(index) * _capacity + static_cast<std::size_t>(storageSlot)];
    }
    IComponent* at(int index, int storageSlot) const {
        return _cells[static_cast<std::size_t>(index) * _capacity + static_cast<std::size_t>(storageSlot)];
    }

    // Room for entities up to this storage slot.
    std::size_t capacity() const { return _capacity; }
    // Makes room for entities up to `storageSlots`, growing by doubling.
    void Reserve(std::size_t storageSlots) {
        if (storageSlots <= _capacity)
            return;
        const std::size_t capacity = std::max(storageSlots, std::max<std::size_t>(_capacity * 2, 64));
        std::vector<IComponent*> cells(_totalComponents * capacity, nullptr);
        for (std::size_t index = 0; index < _totalComponents; ++index) {
            std::copy_n(_cells.begin() + static_cast<std::ptrdiff_t>(index * _capacity), _capacity,
                        cells.begin() + static_cast<std::ptrdiff_t>(index * capacity));
        }
        _cells = std::move(cells);
        _capacity = capacity;
    }

private:
    std::size_t _totalComponents;
    ComponentPool* _pools;
    std::size_t _capacity = 0;
    std::vector<IComponent*> _cells;
};

// What a context knows about its slots: its name and, per slot, the component's name and type.
struct ContextInfo {
    std::string name;
    std::span<const std::string_view> componentNames;
    std::span<const std::type_index> componentTypes;
};

}  // namespace ecs
