#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/navigation/AgentWalk.h"
#include "platform/engine/physics/ActiveList.h"

namespace engine {

// The walks of the active agents, side by side in the order in which the agents became active, so
// that the navigation step reads them in one sweep; each agent keeps its slot, which finds its
// walk. Leaving is O(1) and leaves a gap; the gaps are closed, keeping the order, when the list is
// next walked. The room grows with the most agents ever active at once and is kept.
class AgentWalkList {
public:
    // Lists the walk of an agent that moves `transform`, starting from `walk`; nothing when the
    // slot is listed already.
    void Add(ActiveListSlot& slot, Transform& transform, const AgentWalk& walk) {
        if (slot.listed) {
            return;
        }
        slot = {_entries.size(), true};
        _entries.push_back({&transform, walk});
        _slots.push_back(&slot);
    }

    // Takes the walk out of the list and gives its last state back (an unlisted slot has none:
    // `otherwise` is given back).
    AgentWalk Remove(ActiveListSlot& slot, const AgentWalk& otherwise) {
        if (!slot.listed) {
            return otherwise;
        }
        Entry& entry = _entries[slot.index];
        entry.transform = nullptr;
        _slots[slot.index] = nullptr;
        slot.listed = false;
        _hasGaps = true;
        return entry.walk;
    }

    // The walk of a listed slot.
    AgentWalk& at(const ActiveListSlot& slot) { return _entries[slot.index].walk; }
    const AgentWalk& at(const ActiveListSlot& slot) const { return _entries[slot.index].walk; }

    // Calls `visit(Transform&, AgentWalk&)` for every listed walk in order. The transform of the
    // walk a few places ahead is asked for first, so that the agents' objects, which lie anywhere
    // in memory, are waited for less. `visit` must not add or remove.
    template <class Visit>
    void ForEach(Visit&& visit) {
        CloseGaps();
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (i + kLookAhead < count) {
                __builtin_prefetch(_entries[i + kLookAhead].transform);
            }
            Entry& entry = _entries[i];
            visit(*entry.transform, entry.walk);
        }
    }

private:
    static constexpr std::size_t kLookAhead = 8;

    // What the step reads of one agent: one cache line.
    struct alignas(64) Entry {
        Transform* transform;  // nullptr for a gap
        AgentWalk walk;
    };

    void CloseGaps() {
        if (!_hasGaps) {
            return;
        }
        std::erase_if(_entries, [](const Entry& entry) { return entry.transform == nullptr; });
        std::erase(_slots, nullptr);
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            _slots[i]->index = i;
        }
        _hasGaps = false;
    }

    std::vector<Entry> _entries;
    // The agents' slots, beside their entries; read only when gaps close.
    std::vector<ActiveListSlot*> _slots;
    bool _hasGaps = false;
};

}  // namespace engine
