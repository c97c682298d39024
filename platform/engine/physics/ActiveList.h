#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace engine {

// Where an item stands in an ActiveList; the item keeps it as a member.
struct ActiveListSlot {
    std::size_t index = 0;
    bool listed = false;
};

// What a step reads of each active item, one row per item side by side, in the order the items
// became active; each item's slot finds its row. Leaving is O(1) and leaves a gap; the gaps are
// closed, keeping the order and without allocating, at the next `Rows`.
template <class Row>
class ActiveRows {
public:
    // Lists `row` for an unlisted slot; false when the slot is listed already.
    bool Add(ActiveListSlot& slot, const Row& row) {
        if (slot.listed) {
            return false;
        }
        slot = {_rows.size(), true};
        _rows.push_back(row);
        _slots.push_back(&slot);
        return true;
    }

    // Unlists the slot and gives its row's last state, or nullptr for an unlisted slot. The row
    // stays readable until the next Add or Rows.
    const Row* Remove(ActiveListSlot& slot) {
        if (!slot.listed) {
            return nullptr;
        }
        _slots[slot.index] = nullptr;
        slot.listed = false;
        _hasGaps = true;
        return &_rows[slot.index];
    }

    // The row of a listed slot.
    Row& at(const ActiveListSlot& slot) { return _rows[slot.index]; }
    const Row& at(const ActiveListSlot& slot) const { return _rows[slot.index]; }

    // The rows, without gaps. Valid until a row is added.
    std::span<Row> Rows() {
        if (_hasGaps) {
            std::size_t kept = 0;
            for (std::size_t i = 0; i < _rows.size(); ++i) {
                if (_slots[i] == nullptr) {
                    continue;
                }
                _rows[kept] = _rows[i];
                _slots[kept] = _slots[i];
                _slots[kept]->index = kept;
                ++kept;
            }
            _rows.resize(kept);
            _slots.resize(kept);
            _hasGaps = false;
        }
        return _rows;
    }

private:
    std::vector<Row> _rows;
    // The items' slots, beside their rows (nullptr for a gap); read only when gaps close.
    std::vector<ActiveListSlot*> _slots;
    bool _hasGaps = false;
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
