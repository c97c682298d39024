#pragma once

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/ecs/Entity.h"

// The one rule behind every typed accessor of an entity. A context's entity class expands its
// component table with the three macros at the end of this file; the table names each slot, its
// component and, for data components, the record's fields in declaration order.
//
// Every accessor addresses its slot by the number fixed in the table. Add and Replace always put a
// record taken from the slot's pool (a new one only when the pool is empty), never the record already
// in the slot, so observers of a replacement receive the previous and the new record.
namespace crowd::accessors {

template <class TRecord>
TRecord* Read(const ecs::Entity& entity, int slot) {
    return static_cast<TRecord*>(entity.GetComponent(slot));
}

// Makes a record for a slot whose pool is empty: the cold path of every accessor. It is defined once
// per record type, out of line (CROWD_DEFINE_MAKE_RECORDS), so that the entity headers stay cheap to
// compile.
template <class TRecord>
TRecord* MakeRecord(ecs::ComponentPool& pool);

// A spare record of the slot when its pool has one (its fields keep their last values until the
// caller writes them), else a new one.
template <class TRecord>
TRecord* Take(const ecs::Entity& entity, int slot) {
    ecs::ComponentPool& pool = entity.GetComponentPool(slot);
    return pool.empty() ? MakeRecord<TRecord>(pool) : static_cast<TRecord*>(pool.Pop());
}

// A flag record has no fields, so one shared record serves every entity that carries the flag; a
// pool may then hold that record more than once. Setting a flag to the value it has does nothing.
inline void SetFlag(ecs::Entity& entity, int slot, bool value, ecs::IComponent& shared) {
    if (value == entity.HasComponent(slot))
        return;
    if (!value) {
        entity.RemoveComponent(slot);
        return;
    }
    ecs::ComponentPool& pool = entity.GetComponentPool(slot);
    entity.AddComponent(slot, pool.empty() ? &shared : pool.Pop());
}

// The list and the listener type of a listener-list record.
template <class TListeners>
using ListOf = typename decltype(TListeners::value)::element_type;
template <class TListeners>
using ListenerOf = typename ListOf<TListeners>::value_type;

template <class TListeners>
void PutListeners(ecs::Entity& entity, int slot, decltype(TListeners::value) list) {
    auto* record = Take<TListeners>(entity, slot);
    record->value = std::move(list);
    entity.ReplaceComponent(slot, record);
}

// Appends `listener` to the entity's list, making the list on the first registration; the slot then
// holds a fresh record that refers to the same list.
template <class TListeners>
void AddListener(ecs::Entity& entity, int slot, ListenerOf<TListeners> listener) {
    const TListeners* held = Read<TListeners>(entity, slot);
    auto list = held != nullptr && held->value ? held->value : std::make_shared<ListOf<TListeners>>();
    list->push_back(listener);
    PutListeners<TListeners>(entity, slot, std::move(list));
}

// Drops the first entry that is `listener`. An emptied list leaves with its component when
// `removeComponentWhenEmpty` is set; otherwise the list is put back, changed or not. An entity
// without a list has nothing to remove.
template <class TListeners>
void RemoveListener(ecs::Entity& entity, int slot, ListenerOf<TListeners> listener,
                    bool removeComponentWhenEmpty) {
    const TListeners* held = Read<TListeners>(entity, slot);
    if (held == nullptr || !held->value)
        return;
    auto list = held->value;
    if (const auto found = std::find(list->begin(), list->end(), listener); found != list->end())
        list->erase(found);
    if (removeComponentWhenEmpty && list->empty()) {
        entity.RemoveComponent(slot);
    } else {
        PutListeners<TListeners>(entity, slot, std::move(list));
    }
}

}  // namespace crowd::accessors

// CROWD_FOR_EACH(step, context, a, b, ...) expands to step(context, a) step(context, b) ...
#define CROWD_PARENS ()
#define CROWD_EXPAND(...) CROWD_EXPAND3(CROWD_EXPAND3(CROWD_EXPAND3(CROWD_EXPAND3(__VA_ARGS__))))
#define CROWD_EXPAND3(...) CROWD_EXPAND2(CROWD_EXPAND2(CROWD_EXPAND2(CROWD_EXPAND2(__VA_ARGS__))))
#define CROWD_EXPAND2(...) CROWD_EXPAND1(CROWD_EXPAND1(CROWD_EXPAND1(CROWD_EXPAND1(__VA_ARGS__))))
#define CROWD_EXPAND1(...) __VA_ARGS__
#define CROWD_FOR_EACH(step, context, ...) \
    __VA_OPT__(CROWD_EXPAND(CROWD_FOR_EACH_STEP(step, context, __VA_ARGS__)))
#define CROWD_FOR_EACH_STEP(step, context, item, ...) \
    step(context, item) __VA_OPT__(CROWD_FOR_EACH_AGAIN CROWD_PARENS(step, context, __VA_ARGS__))
#define CROWD_FOR_EACH_AGAIN() CROWD_FOR_EACH_STEP

// The parameters of a record's fields: field `Value` gives `decltype(Record::Value) newValue`.
#define CROWD_FIELD_PARAMETERS(Record, field, ...) \
    decltype(Record::field) new##field CROWD_FOR_EACH(CROWD_NEXT_FIELD_PARAMETER, Record, __VA_ARGS__)
#define CROWD_NEXT_FIELD_PARAMETER(Record, field) , decltype(Record::field) new##field
// The same parameters passed on.
#define CROWD_FIELD_ARGUMENTS(field, ...) \
    std::move(new##field) CROWD_FOR_EACH(CROWD_NEXT_FIELD_ARGUMENT, _, __VA_ARGS__)
#define CROWD_NEXT_FIELD_ARGUMENT(unused, field) , std::move(new##field)

// Takes a record from the slot's pool, writes every field and hands it to `put` (Add or Replace).
#define CROWD_PUT_RECORD(put, slot, Record, ...)                  \
    auto* record = ::crowd::accessors::Take<Record>(*this, slot); \
    CROWD_FOR_EACH(CROWD_ASSIGN_FIELD, record, __VA_ARGS__) put(slot, record);
#define CROWD_ASSIGN_FIELD(record, field) record->field = std::move(new##field);

// Defines MakeRecord for every record of a component table; used once per table, in a source file.
#define CROWD_DEFINE_MAKE_RECORDS(TABLE)                       \
    template <class TRecord>                                   \
    TRecord* accessors::MakeRecord(ecs::ComponentPool& pool) { \
        return pool.Make<TRecord>();                           \
    }                                                          \
    TABLE(CROWD_INSTANTIATE_MAKE_RECORD, CROWD_INSTANTIATE_MAKE_RECORD, CROWD_INSTANTIATE_MAKE_RECORD)
#define CROWD_INSTANTIATE_MAKE_RECORD(slot, Name, ...) \
    template Name##Component* accessors::MakeRecord<Name##Component>(ecs::ComponentPool&);

// Flag `X`: `isX()` and `isX(value)`, with the shared record `xComponent`.
#define CROWD_FLAG_ACCESSORS(slot, Name, name)                            \
    inline static Name##Component name##Component;                        \
    bool is##Name() const {                                               \
        return HasComponent(slot);                                        \
    }                                                                     \
    void is##Name(bool value) {                                           \
        ::crowd::accessors::SetFlag(*this, slot, value, name##Component); \
    }

// Data component `X`: `x()` (nullptr when absent), `hasX()`, `AddX(...)`, `ReplaceX(...)`, `RemoveX()`.
#define CROWD_DATA_ACCESSORS(slot, Name, name, ...)                            \
    Name##Component* name() const {                                            \
        return ::crowd::accessors::Read<Name##Component>(*this, slot);         \
    }                                                                          \
    bool has##Name() const {                                                   \
        return HasComponent(slot);                                             \
    }                                                                          \
    void Add##Name(CROWD_FIELD_PARAMETERS(Name##Component, __VA_ARGS__)) {     \
        CROWD_PUT_RECORD(AddComponent, slot, Name##Component, __VA_ARGS__)     \
    }                                                                          \
    void Replace##Name(CROWD_FIELD_PARAMETERS(Name##Component, __VA_ARGS__)) { \
        CROWD_PUT_RECORD(ReplaceComponent, slot, Name##Component, __VA_ARGS__) \
    }                                                                          \
    void Remove##Name() {                                                      \
        RemoveComponent(slot);                                                 \
    }

// Listener list `XListener`: the data accessors of its list, plus adding and removing one listener.
#define CROWD_LISTENER_ACCESSORS(slot, Name, name)                                                         \
    CROWD_DATA_ACCESSORS(slot, Name, name, value)                                                          \
    void Add##Name(::crowd::accessors::ListenerOf<Name##Component> value) {                                \
        ::crowd::accessors::AddListener<Name##Component>(*this, slot, value);                              \
    }                                                                                                      \
    void Remove##Name(::crowd::accessors::ListenerOf<Name##Component> value,                               \
                      bool removeComponentWhenEmpty = true) {                                              \
        ::crowd::accessors::RemoveListener<Name##Component>(*this, slot, value, removeComponentWhenEmpty); \
    }
