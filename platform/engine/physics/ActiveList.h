#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// Where an item stands in an ActiveList; the item keeps it as a member.
struct ActiveListSlot {
    std::size_t index = 0;
    bool listed = false;
};

// The items of one kind that are active, in the order they became so. Leaving is O(1) and leaves a
// gap; the gaps are closed, keeping the order, when the list is next walked.
template <class T>
class ActiveList {
public:
    void Add(T& item, ActiveListSlot& slot) {
        if (slot.listed) {
            return;
        }
        slot = {_entries.size(), true};
        _entries.push_back({&item, &slot});
    }

    void Remove(ActiveListSlot& slot) {
        if (!slot.listed) {
            return;
        }
        _entries[slot.index] = {nullptr, nullptr};
        slot.listed = false;
        _hasGaps = true;
    }

    // Calls `visit(T&)` for every item in order. Items that leave during the walk are skipped;
    // items that join are not visited.
    template <class Visit>
    void ForEach(Visit&& visit) {
        CloseGaps();
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (T* item = _entries[i].item) {
                visit(*item);
            }
        }
    }

    // As ForEach, for walks that read more than the item: `prepare(T&)` is called for the item
    // kLookAhead places ahead of the one visited (whose own memory was asked for earlier still),
    // to start the loads of what the visit will read there. Items scattered in memory are then
    // waited for less. `prepare` changes nothing.
    template <class Visit, class Prepare>
    void ForEach(Visit&& visit, Prepare&& prepare) {
        CloseGaps();
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (i + 2 * kLookAhead < count) {
                __builtin_prefetch(_entries[i + 2 * kLookAhead].item);
            }
            if (i + kLookAhead < count) {
                if (T* ahead = _entries[i + kLookAhead].item) {
                    prepare(*ahead);
                }
            }
            if (T* item = _entries[i].item) {
                visit(*item);
            }
        }
    }

    // The first item, or nullptr.
    T* First() {
        CloseGaps();
        return _entries.empty() ? nullptr : _entries.front().item;
    }

private:
    static constexpr std::size_t kLookAhead = 8;

    struct Entry {
        T* item;
        ActiveListSlot* slot;
    };

    void CloseGaps() {
        if (!_hasGaps) {
            return;
        }
        std::erase_if(_entries, [](const Entry& entry) { return entry.item == nullptr; });
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            _entries[i].slot->index = i;
        }
        _hasGaps = false;
    }

    std::vector<Entry> _entries;
    bool _hasGaps = false;
};

}  // namespace engine
