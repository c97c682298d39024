#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/contracts/Contract.h"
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
        CROWD_ASSERT(!_spare.empty(), "a record is taken from a pool only when it has one");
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
        auto* made = _created.Make<TComponent>();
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
// open a block's rows, the context and the table the block belongs to.
union TableCell {
    IComponent* component;
    ContextBase* context;
    ComponentTable* table;
};

// The entities of a context and their component records. Entities are stored in blocks of
// kBlockEntities: a block holds the entity objects side by side, then its cells laid out slot by
// slot, so that the records of one slot for consecutive entities sit next to each other and a loop
// over a group reads them in order, in rows long enough for the processor to read ahead. Blocks
// never move and are aligned to the size of their entity places, so an entity finds its block, and
// from it its cells, by its own address: reading a record needs no field of the entity, and a loop
// that reads only records never touches the entity objects. The two cells before a block's first
// row point back at the context and the table.
class ComponentTable {
public:
    static constexpr std::size_t kBlockEntities = 1024;
    // The room of one entity object in a block.
    static constexpr std::size_t kEntityBytes = 32;
    // The cells from one slot's row to the next: a cache line more than a row, so that the cells
    // of one entity (and the entity itself) fall into different sets of the processor's cache
    // rather than all into one, as rows a power of two apart would.
    static constexpr std::size_t kRowCells = kBlockEntities + 8;

    ComponentTable(int totalComponents, ComponentPool* pools, ContextBase& context)
        : _totalComponents(static_cast<std::size_t>(totalComponents)), _pools(pools), _context(&context) {}
    ComponentTable(const ComponentTable&) = delete;
    ComponentTable& operator=(const ComponentTable&) = delete;

    // The cells of the entity object at `entity` (a place of some table): the cell of slot `index`
    // is at [index * kRowCells].
    static TableCell* CellsOf(const void* entity) {
        const std::size_t offset = reinterpret_cast<std::uintptr_t>(entity) % kPlacesBytes;
        // The n-th place's cell is the n-th of a row: the place's offset scaled down to cell size.
        return reinterpret_cast<TableCell*>(
            reinterpret_cast<std::byte*>(rowsOf(entity, offset) + kHeaderCells) +
            offset / (kEntityBytes / sizeof(TableCell)));
    }
    // The table and the context of the entity object at `entity`.
    static ComponentTable& TableOf(const void* entity) { return *headerOf(entity)[kTableCell].table; }
    static ContextBase& ContextOf(const void* entity) { return *headerOf(entity)[kContextCell].context; }

    int totalComponents() const { return static_cast<int>(_totalComponents); }
    ContextBase& context() const { return *_context; }
    // The spare records of a slot.
    ComponentPool& pool(int index) const { return _pools[index]; }

    // The room for the entity object at `storageSlot` (within the capacity), kEntityBytes large
    // and aligned to them. Valid for the table's life.
    void* place(std::size_t storageSlot) const {
        return _blocks[storageSlot / kBlockEntities].get() + storageSlot % kBlockEntities * kEntityBytes;
    }

    // Room for entities up to this storage slot.
    std::size_t capacity() const { return _capacity; }
    // Makes room for entities up to `storageSlots`, growing by doubling.
    void Reserve(std::size_t storageSlots) {
        if (storageSlots <= _capacity)
            return;
        const std::size_t capacity = std::max(storageSlots, std::max(_capacity * 2, kFirstCapacity));
        while (_blocks.size() * kBlockEntities < capacity) {
            const std::size_t cells = kHeaderCells + _totalComponents * kRowCells;
            Block block(static_cast<std::byte*>(
                ::operator new(kPlacesBytes + cells * sizeof(TableCell), kBlockAlignment)));
            // Every cell starts empty; the first two name the context and the table.
            TableCell* rows = rowsOf(block.get(), 0);
            std::uninitialized_value_construct_n(rows, cells);
            rows[kContextCell].context = _context;
            rows[kTableCell].table = this;
            _blocks.push_back(std::move(block));
        }
        _capacity = capacity;  // only once every block is made
    }

private:
    // The first storage of a context is small; it then doubles. Blocks are made as the storage
    // reaches them.
    static constexpr std::size_t kFirstCapacity = 64;
    static constexpr std::size_t kContextCell = 0;
    static constexpr std::size_t kTableCell = 1;
    static constexpr std::size_t kHeaderCells = 2;
    // The entity places of a block; a power of two, so that a block aligned to it is found from any
    // of its places by rounding down.
    static constexpr std::size_t kPlacesBytes = kBlockEntities * kEntityBytes;
    static_assert((kPlacesBytes & (kPlacesBytes - 1)) == 0);
    static constexpr std::align_val_t kBlockAlignment{kPlacesBytes};

    struct BlockDeleter {
        void operator()(std::byte* block) const { ::operator delete(block, kBlockAlignment); }
    };
    using Block = std::unique_ptr<std::byte, BlockDeleter>;

    // The cells of the block whose place at `offset` bytes from its start is `place`.
    static TableCell* rowsOf(const void* place, std::size_t offset) {
        std::byte* block = static_cast<std::byte*>(const_cast<void*>(place)) - offset;
        return reinterpret_cast<TableCell*>(block + kPlacesBytes);
    }
    static const TableCell* headerOf(const void* entity) {
        return rowsOf(entity, reinterpret_cast<std::uintptr_t>(entity) % kPlacesBytes);
    }

    std::size_t _totalComponents;
    ComponentPool* _pools;
    ContextBase* _context;
    std::size_t _capacity = 0;
    std::vector<Block> _blocks;
};

// What a context knows about its slots: its name and, per slot, the component's name and type.
struct ContextInfo {
    std::string name;
    std::span<const std::string_view> componentNames;
    std::span<const std::type_index> componentTypes;
};

}  // namespace ecs
