#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/ecs/Entity.h"

// The one rule behind every typed accessor of an entity. A context's entity class expands its
// component table with the four macros at the end of this file; the table names each slot, its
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

// A flag record has no fields, so one shared record serves every entity that carries the flag, and
// the slot's pool keeps none: clearing and setting flags never allocates. Setting a flag to the
// value it has does nothing.
inline void SetFlag(ecs::Entity& entity, int slot, bool value, ecs::IComponent& shared) {
    if (value == entity.HasComponent(slot))
        return;
    if (!value) {
        entity.RemoveComponent(slot);
        return;
    }
    entity.GetComponentPool(slot).Share(shared);
    entity.AddComponent(slot, &shared);
}

// The list and the listener type of a listener-list record.
template <class TListeners>
using ListOf = typename decltype(TListeners::value)::element_type;
template <class TListeners>
using ListenerOf = typename ListOf<TListeners>::value_type;

// Appends `listener` to the entity's list, making the list on the first registration; the slot then
// holds a fresh record that refers to the same list.
//
// These two are defined in ListenerAccessors.h and made once per listener record, out of line
// (CROWD_DEFINE_RECORDS), like MakeRecord.
template <class TListeners>
void AddListener(ecs::Entity& entity, int slot, ListenerOf<TListeners> listener);

// Drops the first entry that is `listener`. An emptied list leaves with its component when
// `removeComponentWhenEmpty` is set; otherwise the list is put back, changed or not. An entity
// without a list has nothing to remove.
template <class TListeners>
void RemoveListener(ecs::Entity& entity, int slot, ListenerOf<TListeners> listener,
                    bool removeComponentWhenEmpty);

// A stand-in that converts to any field type, for counting a record's fields.
struct AnyField {
    template <class T>
    operator T() const;
};

// The number of fields of a record: the most initialisers that aggregate initialisation accepts
// after the empty base.
template <class TRecord, class... TCounted>
consteval std::size_t FieldCount() {
    if constexpr (requires { TRecord{{}, TCounted{}..., AnyField{}}; }) {
        return FieldCount<TRecord, TCounted..., AnyField>();
    } else {
        return sizeof...(TCounted);
    }
}

// A record with several fields together with the fields that its row names: `Fields()` ties them
// in the row's order and `kFieldList` lists their names ("WalkSpeed, RunSpeed, ..."). Pools make
// such records in this form. Defined for each such row by CROWD_DEFINE_TIED_RECORD.
template <class TRecord>
struct Tied;

template <class TRecord>
using FieldsOf = decltype(std::declval<Tied<TRecord>&>().Fields());

// Whether `values` give every field of the record its value, in its row's order.
template <class TRecord, class... TValues>
concept FillsEveryField =
    (sizeof...(TValues) ==
     std::tuple_size_v<FieldsOf<TRecord>>)&&std::is_assignable_v<FieldsOf<TRecord>, std::tuple<TValues&&...>>;

// The names of the fields that a record's row lists, in the row's order.
template <class TRecord>
consteval auto FieldNames() {
    constexpr std::string_view list = Tied<TRecord>::kFieldList;
    std::array<std::string_view, std::tuple_size_v<FieldsOf<TRecord>>> names{};
    std::size_t begin = 0;
    for (std::string_view& name : names) {
        const std::size_t end = std::min(list.find(',', begin), list.size());
        name = list.substr(begin, end - begin);
        begin = std::min(end + 2, list.size());  // past ", "
    }
    return names;
}

// A record of the slot with every field written from `values`, in its row's order.
template <class TRecord, class... TValues>
TRecord* Filled(const ecs::Entity& entity, int slot, TValues&&... values) {
    auto* record = Take<Tied<TRecord>>(entity, slot);
    record->Fields() = std::forward_as_tuple(std::forward<TValues>(values)...);
    return record;
}

// A record of the slot holding a copy of `values`.
template <class TRecord>
TRecord* Copied(const ecs::Entity& entity, int slot, const TRecord& values) {
    TRecord* record = Take<Tied<TRecord>>(entity, slot);
    *record = values;
    return record;
}

}  // namespace crowd::accessors

// A component table is expanded with four macros, one per kind of row:
//   FLAG(slot, Name, name)                 a record without fields (made from its row)
//   DATA(slot, Name, name, Type, Field)    a record with one public field (made from its row)
//   RECORD(slot, Name, name, Fields...)    a record with several public fields, written out in the
//                                          component header, its fields named in declaration order
//   LISTENERS(slot, Name, name)            the listener list of an event (made from its row)

// Inside a component header: the records that rows make, and the stored form of every record with
// several fields.
#define CROWD_DEFINE_FLAG_RECORD(slot, Name, name) \
    struct Name##Component : ecs::IComponent {};
#define CROWD_DEFINE_DATA_RECORD(slot, Name, name, Type, Field) \
    struct Name##Component : ecs::IComponent {                  \
        Type Field{};                                           \
    };
#define CROWD_DEFINE_LISTENER_RECORD(slot, Name, name) \
    struct Name##Component : ecs::IComponent {         \
        ListenerList<I##Name> value;                   \
    };
#define CROWD_DEFINE_TIED_RECORD(slot, Name, name, ...)               \
    template <>                                                       \
    struct accessors::Tied<Name##Component> final : Name##Component { \
        static constexpr std::string_view kFieldList = #__VA_ARGS__;  \
        auto Fields() { return std::tie(__VA_ARGS__); }               \
    };
#define CROWD_IGNORE_ROW(...)

// Defines MakeRecord for every record of a component table, makes the listener accessors of its
// listener lists (the source includes ListenerAccessors.h) and checks that each row with several
// fields names every field of its record; used once per table, in a source file.
#define CROWD_DEFINE_RECORDS(TABLE)                                                        \
    template <class TRecord>                                                               \
    TRecord* accessors::MakeRecord(ecs::ComponentPool& pool) {                             \
        return pool.Make<TRecord>();                                                       \
    }                                                                                      \
    TABLE(CROWD_IGNORE_ROW, CROWD_INSTANTIATE_MAKE_RECORD, CROWD_CHECK_RECORD_WITH_FIELDS, \
          CROWD_INSTANTIATE_LISTENER_RECORD)
#define CROWD_INSTANTIATE_MAKE_RECORD(slot, Name, ...) \
    template Name##Component* accessors::MakeRecord<Name##Component>(ecs::ComponentPool&);
#define CROWD_INSTANTIATE_LISTENER_RECORD(slot, Name, ...)                                         \
    CROWD_INSTANTIATE_MAKE_RECORD(slot, Name)                                                      \
    template void accessors::AddListener<Name##Component>(ecs::Entity&, int,                       \
                                                          accessors::ListenerOf<Name##Component>); \
    template void accessors::RemoveListener<Name##Component>(ecs::Entity&, int,                    \
                                                             accessors::ListenerOf<Name##Component>, bool);
#define CROWD_CHECK_RECORD_WITH_FIELDS(slot, Name, ...)                                                      \
    static_assert(                                                                                           \
        accessors::FieldCount<Name##Component>() == std::tuple_size_v<accessors::FieldsOf<Name##Component>>, \
        "the row of " #Name " must name every field of its record");                                         \
    template accessors::Tied<Name##Component>* accessors::MakeRecord<accessors::Tied<Name##Component>>(      \
        ecs::ComponentPool&);

// The accessors of a slot whose record is read and removed as a whole: `x()` (nullptr when absent),
// `hasX()` and `RemoveX()`. A record read is const: a change goes through Replace, so that the
// slot's observers hear of it.
#define CROWD_READ_ACCESSORS(slot, Name, name)                         \
    const Name##Component* name() const {                              \
        return ::crowd::accessors::Read<Name##Component>(*this, slot); \
    }                                                                  \
    bool has##Name() const {                                           \
        return HasComponent(slot);                                     \
    }                                                                  \
    void Remove##Name() {                                              \
        RemoveComponent(slot);                                         \
    }

// Flag `X`: `isX()` and `isX(value)`, with the shared record `xComponent`.
#define CROWD_FLAG_ACCESSORS(slot, Name, name)                            \
    inline static Name##Component name##Component;                        \
    bool is##Name() const {                                               \
        return HasComponent(slot);                                        \
    }                                                                     \
    void is##Name(bool value) {                                           \
        ::crowd::accessors::SetFlag(*this, slot, value, name##Component); \
    }

// Data component `X` with field `F`: the read accessors, `AddX(newF)` and `ReplaceX(newF)`.
#define CROWD_DATA_ACCESSORS(slot, Name, name, Type, Field)                    \
    CROWD_READ_ACCESSORS(slot, Name, name)                                     \
    void Add##Name(Type new##Field) {                                          \
        auto* record = ::crowd::accessors::Take<Name##Component>(*this, slot); \
        record->Field = std::move(new##Field);                                 \
        AddComponent(slot, record);                                            \
    }                                                                          \
    void Replace##Name(Type new##Field) {                                      \
        auto* record = ::crowd::accessors::Take<Name##Component>(*this, slot); \
        record->Field = std::move(new##Field);                                 \
        ReplaceComponent(slot, record);                                        \
    }

// Data component `X` with several fields: the read accessors, and `AddX` and `ReplaceX` taking one
// value per field, in the row's order.
#define CROWD_RECORD_ACCESSORS(slot, Name, name, ...)                                  \
    CROWD_READ_ACCESSORS(slot, Name, name)                                             \
    template <class... TValues>                                                        \
    requires ::crowd::accessors::FillsEveryField<Name##Component, TValues...>          \
    void Add##Name(TValues&&... newValues) {                                           \
        AddComponent(slot, ::crowd::accessors::Filled<Name##Component>(                \
                               *this, slot, std::forward<TValues>(newValues)...));     \
    }                                                                                  \
    template <class... TValues>                                                        \
    requires ::crowd::accessors::FillsEveryField<Name##Component, TValues...>          \
    void Replace##Name(TValues&&... newValues) {                                       \
        ReplaceComponent(slot, ::crowd::accessors::Filled<Name##Component>(            \
                                   *this, slot, std::forward<TValues>(newValues)...)); \
    }

// Listener list `XListener`: the data accessors of its list, plus adding and removing one listener.
#define CROWD_LISTENER_ACCESSORS(slot, Name, name)                                                         \
    CROWD_DATA_ACCESSORS(slot, Name, name, decltype(Name##Component::value), value)                        \
    void Add##Name(::crowd::accessors::ListenerOf<Name##Component> value) {                                \
        ::crowd::accessors::AddListener<Name##Component>(*this, slot, value);                              \
    }                                                                                                      \
    void Remove##Name(::crowd::accessors::ListenerOf<Name##Component> value,                               \
                      bool removeComponentWhenEmpty = true) {                                              \
        ::crowd::accessors::RemoveListener<Name##Component>(*this, slot, value, removeComponentWhenEmpty); \
    }
