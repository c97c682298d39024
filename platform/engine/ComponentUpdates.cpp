/*
 * Keeps the listed components in a vector in which each knows its own slot, so that leaving only
 * blanks that slot. StartPending and UpdateAll walk the vector by index, and Compact closes the
 * gaps once a walk is over. `_count` leaves out the gaps, and `_unstarted` lets a frame without
 * new components skip the start pass.
 */
#include "platform/engine/ComponentUpdates.h"

#include <algorithm>

#include "platform/engine/Component.h"

namespace engine {

void ComponentUpdates::Add(Component& component) {
    // A component that has not started is listed even without an update, since it still waits for
    // its Start.
    if (component._started && component._hasNoUpdate)
        return;
    component._updateSlot = static_cast<std::int32_t>(_components.size());
    _components.push_back(&component);
    ++_count;
    if (!component._started)
        ++_unstarted;
}

void ComponentUpdates::Remove(Component& component) {
    if (component._updateSlot < 0)
        return;
    Unlist(component);
    if (!component._started)
        --_unstarted;
    // Outside a pass, keep the gaps from outgrowing the list.
    if (!_iterating && _components.size() > 2 * _count + 16)
        Compact();
}

void ComponentUpdates::StartPending() {
    if (_unstarted == 0)
        return;
    _iterating = true;
    // Fixed before the loop, so that components added by a Start wait for the next frame; indexing
    // also survives the vector growing.
    const std::size_t listed = _components.size();
    for (std::size_t i = 0; i < listed; ++i) {
        Component* component = _components[i];
        if (component == nullptr || component->_started)
            continue;
        // Set before the call, so that a Start that disables its own component does not make
        // Remove lower `_unstarted` a second time.
        component->_started = true;
        --_unstarted;
        Component::Call(*component, &Component::Start, "Start");
    }
    _iterating = false;
    Compact();
}

void ComponentUpdates::UpdateAll() {
    _iterating = true;
    const std::size_t listed = _components.size();
    for (std::size_t i = 0; i < listed; ++i) {
        Component* component = _components[i];
        if (component == nullptr || !component->_started)
            continue;
        Component::Call(*component, &Component::Update, "Update");
        // Checked, as an override that calls the engine's own may have switched itself off.
        if (component->_hasNoUpdate && component->_updateSlot >= 0)
            Unlist(*component);
    }
    _iterating = false;
    Compact();
}

void ComponentUpdates::Unlist(Component& component) {
    _components[static_cast<std::size_t>(component._updateSlot)] = nullptr;
    component._updateSlot = -1;
    --_count;
}

// Closes the gaps in place and keeps the order: A, gap, B becomes A, B, and B's slot goes from 2
// to 1.
void ComponentUpdates::Compact() {
    if (_components.size() == _count)
        return;
    std::size_t kept = 0;
    for (Component* component : _components) {
        if (component == nullptr)
            continue;
        component->_updateSlot = static_cast<std::int32_t>(kept);
        _components[kept++] = component;
    }
    _components.resize(kept);
}

}  // namespace engine
