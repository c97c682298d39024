#pragma once

#include <cstddef>
#include <span>

#include "platform/engine/navigation/AgentWalk.h"
#include "platform/engine/physics/ActiveList.h"

namespace engine {

// The walks of the active agents, side by side in the order in which the agents became active, so
// that the navigation step reads them in one sweep; each agent keeps its slot, which finds its
// walk. Leaving is O(1) and leaves a gap; the gaps are closed, keeping the order, as ActiveRows
// closes them. The room grows with the most agents ever active at once and is kept.
class AgentWalkList {
public:
    // Lists the walk of an agent that moves `transform`, starting from `walk`; nothing when the
    // slot is listed already.
    void Add(ActiveListSlot& slot, Transform& transform, const AgentWalk& walk) {
        _entries.Add(slot, {&transform, walk});
    }

    // Takes the walk out of the list and gives its last state back (an unlisted slot has none:
    // `otherwise` is given back).
    AgentWalk Remove(ActiveListSlot& slot, const AgentWalk& otherwise) {
        const Entry* left = _entries.Remove(slot);
        return left != nullptr ? left->walk : otherwise;
    }

    // How many walks are listed.
    std::size_t size() { return _entries.Rows().size(); }

    // The walk of a listed slot.
    AgentWalk& at(const ActiveListSlot& slot) { return _entries.at(slot).walk; }
    const AgentWalk& at(const ActiveListSlot& slot) const { return _entries.at(slot).walk; }

    // Calls `visit(Transform&, AgentWalk&)` for every listed walk in order. The transform of the
    // walk a few places ahead is asked for first, so that the agents' objects, which lie anywhere
    // in memory, are waited for less. `visit` must not add or remove.
    template <class Visit>
    void ForEach(Visit&& visit) {
        const std::span<Entry> entries = _entries.Rows();
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (i + kLookAhead < count) {
                __builtin_prefetch(entries[i + kLookAhead].transform);
            }
            Entry& entry = entries[i];
            visit(*entry.transform, entry.walk);
        }
    }

private:
    static constexpr std::size_t kLookAhead = 8;

    // What the step reads of one agent: one cache line, as the rows start on one (the vector's
    // storage is aligned to the entry's alignment).
    struct alignas(64) Entry {
        Transform* transform;
        AgentWalk walk;
    };
    static_assert(sizeof(Entry) == 64, "an agent's walk no longer fits a cache line beside its transform");

    ActiveRows<Entry> _entries;
};

}  // namespace engine
