#pragma once

#include <string_view>
#include <utility>

#include "game/ecs/ComponentAccessors.h"
#include "platform/ecs/Context.h"

namespace crowd {

// Raises the framework's error for a second entity of a unique component.
[[noreturn]] void ThrowUniqueComponentTaken(const ecs::ContextBase& context, std::string_view name,
                                            std::string_view accessorStem, std::string_view recordName);

}  // namespace crowd

// The context-level accessors of a component that at most one entity of the context holds. They read
// the context's group for the component on every call. Reading an absent entity gives nullptr and
// removing it does nothing.

// Unique flag `X`: `xEntity()`, `isX()` and `isX(value)`, which creates or destroys the entity.
#define CROWD_UNIQUE_FLAG(TEntity, TMatcher, Name, name)     \
    TEntity* name##Entity() {                                \
        return GetGroup(TMatcher::Name()).GetSingleEntity(); \
    }                                                        \
    bool is##Name() {                                        \
        return name##Entity() != nullptr;                    \
    }                                                        \
    void is##Name(bool value) {                              \
        if (value == is##Name())                             \
            return;                                          \
        if (value) {                                         \
            CreateEntity()->is##Name(true);                  \
        } else {                                             \
            name##Entity()->Destroy();                       \
        }                                                    \
    }

// Unique data component `X` with field `F`: `xEntity()`, `x()`, `hasX()`, `SetX(newF)` (refuses a
// second entity), `ReplaceX(newF)` (creates the entity when there is none) and `RemoveX()` (destroys
// the entity).
#define CROWD_UNIQUE_DATA(TEntity, TMatcher, Name, name, recordName, Field)      \
    TEntity* name##Entity() {                                                    \
        return GetGroup(TMatcher::Name()).GetSingleEntity();                     \
    }                                                                            \
    const Name##Component* name() {                                              \
        TEntity* entity = name##Entity();                                        \
        return entity != nullptr ? entity->name() : nullptr;                     \
    }                                                                            \
    bool has##Name() {                                                           \
        return name##Entity() != nullptr;                                        \
    }                                                                            \
    TEntity* Set##Name(decltype(Name##Component::Field) new##Field) {            \
        if (has##Name())                                                         \
            ::crowd::ThrowUniqueComponentTaken(*this, #Name, #name, recordName); \
        TEntity* entity = CreateEntity();                                        \
        entity->Add##Name(std::move(new##Field));                                \
        return entity;                                                           \
    }                                                                            \
    void Replace##Name(decltype(Name##Component::Field) new##Field) {            \
        if (TEntity* entity = name##Entity()) {                                  \
            entity->Replace##Name(std::move(new##Field));                        \
        } else {                                                                 \
            Set##Name(std::move(new##Field));                                    \
        }                                                                        \
    }                                                                            \
    void Remove##Name() {                                                        \
        if (TEntity* entity = name##Entity())                                    \
            entity->Destroy();                                                   \
    }
