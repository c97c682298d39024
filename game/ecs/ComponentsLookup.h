#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "platform/ecs/Component.h"

// A context's slot table, expanded from its component table (see GameComponentSchema.h):
// CROWD_LOOKUP_MEMBERS, inside the table's struct, declares a constant per component (its row's
// slot), `TotalComponents` and the two arrays; CROWD_LOOKUP_DEFINITIONS, in one source file, defines
// the arrays and checks the table at compile time.

#define CROWD_LOOKUP_SLOT_CONSTANT(slot, Name, ...) static constexpr int Name = slot;
#define CROWD_LOOKUP_COUNT(...) +1

#define CROWD_LOOKUP_MEMBERS(TABLE)                                                                \
    TABLE(CROWD_LOOKUP_SLOT_CONSTANT, CROWD_LOOKUP_SLOT_CONSTANT, CROWD_LOOKUP_SLOT_CONSTANT,      \
          CROWD_LOOKUP_SLOT_CONSTANT)                                                              \
    static constexpr int TotalComponents =                                                         \
        0 TABLE(CROWD_LOOKUP_COUNT, CROWD_LOOKUP_COUNT, CROWD_LOOKUP_COUNT, CROWD_LOOKUP_COUNT);   \
    /* Entry i is the name of slot i: its record's class name without the trailing "Component". */ \
    static std::span<const std::string_view> componentNames();                                     \
    /* Entry i is the record type of slot i. */                                                    \
    static std::span<const std::type_index> componentTypes();

#define CROWD_LOOKUP_NAME(slot, Name, ...) #Name,
#define CROWD_LOOKUP_TYPE(slot, Name, ...) std::type_index(typeid(Name##Component)),
#define CROWD_LOOKUP_ROW_SLOT(slot, ...) slot,
#define CROWD_LOOKUP_DEFINITIONS(Lookup, TABLE)                                                 \
    static_assert(                                                                              \
        [] {                                                                                    \
            constexpr std::array<int, Lookup::TotalComponents> rowSlots = {                     \
                TABLE(CROWD_LOOKUP_ROW_SLOT, CROWD_LOOKUP_ROW_SLOT, CROWD_LOOKUP_ROW_SLOT,      \
                      CROWD_LOOKUP_ROW_SLOT)};                                                  \
            for (std::size_t row = 0; row < rowSlots.size(); ++row) {                           \
                if (rowSlots[row] != static_cast<int>(row))                                     \
                    return false;                                                               \
            }                                                                                   \
            return true;                                                                        \
        }(),                                                                                    \
        "the rows of " #TABLE " must number the slots 0, 1, 2, ... in order");                  \
    std::span<const std::string_view> Lookup::componentNames() {                                \
        static constexpr std::array<std::string_view, TotalComponents> names = {                \
            TABLE(CROWD_LOOKUP_NAME, CROWD_LOOKUP_NAME, CROWD_LOOKUP_NAME, CROWD_LOOKUP_NAME)}; \
        return names;                                                                           \
    }                                                                                           \
    std::span<const std::type_index> Lookup::componentTypes() {                                 \
        static const std::array<std::type_index, TotalComponents> types = {                     \
            TABLE(CROWD_LOOKUP_TYPE, CROWD_LOOKUP_TYPE, CROWD_LOOKUP_TYPE, CROWD_LOOKUP_TYPE)}; \
        return types;                                                                           \
    }

// The table of a context without components.
struct EmptyComponentsLookup {
    static constexpr int TotalComponents = 0;
    static std::span<const std::string_view> componentNames() { return {}; }
    static std::span<const std::type_index> componentTypes() { return {}; }
};
