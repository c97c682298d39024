#pragma once

#include <algorithm>
#include <memory>
#include <utility>

#include "game/ecs/ComponentAccessors.h"

// The listener-list accessors declared in ComponentAccessors.h, for the one source per component
// table that makes them (CROWD_DEFINE_RECORDS); entity headers see only their declarations.
namespace crowd::accessors {

// Puts `list` into the slot in a fresh record, so that observers see a replacement.
template <class TListeners>
void PutListeners(ecs::Entity& entity, int slot, decltype(TListeners::value) list) {
    auto* record = Take<TListeners>(entity, slot);
    record->value = std::move(list);
    entity.ReplaceComponent(slot, record);
}

template <class TListeners>
void AddListener(ecs::Entity& entity, int slot, ListenerOf<TListeners> listener) {
    const TListeners* held = Read<TListeners>(entity, slot);
    auto list = held != nullptr && held->value ? held->value : std::make_shared<ListOf<TListeners>>();
    list->push_back(listener);
    PutListeners<TListeners>(entity, slot, std::move(list));
}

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
