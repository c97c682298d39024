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
// A slot that outgrows its first chunk of records is one that many entities carry: from then on
// the pool keeps room for a record for every entity the context stores, so that the records of a
// growing crowd of carriers are made without allocating.
class ComponentPool {
public:
    bool empty() const { return _spare.empty(); }
    std::size_t size() const { return _spare.size(); }
    // The records the pool can hold, made or not.
    std::size_t capacity() const { return _created.capacity(); }

    IComponent* Pop() {
        IComponent* component = _spare.back();
        _spare.pop_back();
        return component;
    }
    // Takes back a record the slot no longer holds. The shared record is not kept: every carrier
    // holds that same one, so keeping it would only pile up copies.
    void Push(IComponent* component) {
        if (component != _shared)
            _spare.push_back(component);
    }

    // The record every carrier of a flag slot shares (a flag has no fields to tell them apart).
    void Share(IComponent& record) { _shared = &record; }

    template <class TComponent>
    TComponent* Make() {
        if (_reserve == nullptr && _created.full() && _created.capacity() > 0) {
            _reserve = &ReserveRecords<TComponent>;
            _reserve(_created, _entities);
        }
        TComponent* made = _created.Make<TComponent>();
        // Room for every record of the store to be spare at once, so that Push never allocates.
        _spare.reserve(_created.capacity());
        return made;
    }

    // The context stores up to `entities` entities now.
    void Reserve(std::size_t entities) {
        _entities = entities;
        if (_reserve != nullptr) {
            _reserve(_created, entities);
            _spare.reserve(_created.capacity());
        }
    }

private:
    template <class TComponent>
    static void ReserveRecords(ChunkedStore& store, std::size_t count) {
        store.Reserve<TComponent>(count);
    }

    std::vector<IComponent*> _spare;
    ChunkedStore _created;
    std::size_t _entities = 0;
    // Set once the slot has outgrown its first chunk: makes room in the store by the record type.
    void (*_reserve)(ChunkedStore&, std::size_t) = nullptr;
    IComponent* _shared = nullptr;
};

class ComponentTable;
class ContextBase;

// A cell of a component table: the record of one slot of one entity, or, in the two cells that
// open a block, the context and the table the block belongs to.
union TableCell {
    IComponent* component;
    ContextBase* context;
    ComponentTable* table;
};

// The component records of all entities of a context. Entities are stored in blocks of
// kBlockEntities, and a block's cells are laid out slot by slot: the records of one slot for
// consecutive entities sit next to each other, so a loop over a group reads them in order, and the
// rows are long enough for the processor to read ahead. Blocks never move, so an entity reads its
// records through a pointer to its own cells; the two cells before a block's first row point back
// at the context and the table, so an entity finds them from its cells without fields of its own.
class ComponentTable {
public:
    static constexpr std::size_t kBlockEntities = 1024;

    ComponentTable(int totalComponents, ComponentPool* pools, ContextBase& context)
        : _totalComponents(static_cast<std::size_t>(totalComponents)), _pools(pools), _context(&context) {}
    ComponentTable(const ComponentTable&) = delete;
    ComponentTable& operator=(const ComponentTable&) = delete;

    // The table of the entity at `storageSlot` whose cells are `cells`.
    static ComponentTable& Of(const TableCell* cells, std::size_t storageSlot) {
        return *header(cells, storageSlot)[kTableCell].table;
    }
    // The context of the entity at `storageSlot` whose cells are `cells`.
    static ContextBase& ContextOf(const TableCell* cells, std::size_t storageSlot) {
        return *header(cells, storageSlot)[kContextCell].context;
    }

    int totalComponents() const { return static_cast<int>(_totalComponents); }
    ContextBase& context() const { return *_context; }
    // The spare records of a slot.
    ComponentPool& pool(int index) const { return _pools[index]; }

    // The cells of the entity at `storageSlot` (within the capacity): the cell of slot `index` is
    // at [index * kBlockEntities]. Valid for the table's life.
    TableCell* cells(std::size_t storageSlot) const {
        return _blocks[storageSlot / kBlockEntities].get() + kHeaderCells + storageSlot % kBlockEntities;
    }

    // Room for entities up to this storage slot.
    std::size_t capacity() const { return _capacity; }
    // Makes room for entities up to `storageSlots`, growing by doubling.
    void Reserve(std::size_t storageSlots) {
        if (storageSlots <= _capacity)
            return;
        _capacity = std::max(storageSlots, std::max(_capacity * 2, kFirstCapacity));
        while (_blocks.size() * kBlockEntities < _capacity) {
            // Every cell starts empty; the first one names the table.
            _blocks.push_back(
                std::make_unique<TableCell[]>(kHeaderCells + _totalComponents * kBlockEntities));
            _blocks.back()[kContextCell].context = _context;
            _blocks.back()[kTableCell].table = this;
        }
    }

private:
    // The first storage of a context is small; it then doubles. Blocks are made as the storage
    // reaches them.
    static constexpr std::size_t kFirstCapacity = 64;
    static constexpr std::size_t kContextCell = 0;
    static constexpr std::size_t kTableCell = 1;
    static constexpr std::size_t kHeaderCells = 2;

    static const TableCell* header(const TableCell* cells, std::size_t storageSlot) {
        return cells - storageSlot % kBlockEntities - kHeaderCells;
    }

    std::size_t _totalComponents;
    ComponentPool* _pools;
    ContextBase* _context;
    std::size_t _capacity = 0;
    std::vector<std::unique_ptr<TableCell[]>> _blocks;
};

// What a context knows about its slots: its name and, per slot, the component's name and type.
struct ContextInfo {
    std::string name;
    std::span<const std::string_view> componentNames;
    std::span<const std::type_index> componentTypes;
};

}  // namespace ecs
