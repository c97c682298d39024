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

// Both lists below keep their items in the order they became active. Leaving is O(1) and leaves a
// gap; the gaps are closed, keeping the order and without allocating, when the list is next read
// whole, or when an item joins a list that is at least half gaps: so a list that nothing reads
// (the renderers of a run that never draws) holds at most twice its items, however often they
// come and go.
inline bool WorthClosingGaps(std::size_t gaps, std::size_t size) {
    return gaps > 0 && 2 * gaps >= size;
}

// What a step reads of each active item, one row per item side by side; each item's slot finds its
// row.
template <class Row>
class ActiveRows {
public:
    // Lists `row` for an unlisted slot; false when the slot is listed already.
    bool Add(ActiveListSlot& slot, const Row& row) {
        if (slot.listed) {
            return false;
        }
        if (WorthClosingGaps(_gaps, _rows.size())) {
            CloseGaps();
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
        ++_gaps;
        return &_rows[slot.index];
    }

    // The row of a listed slot.
    Row& at(const ActiveListSlot& slot) { return _rows[slot.index]; }
    const Row& at(const ActiveListSlot& slot) const { return _rows[slot.index]; }

    // The rows, without gaps. Valid until a row is added.
    std::span<Row> Rows() {
        CloseGaps();
        return _rows;
    }

private:
    void CloseGaps() {
        if (_gaps == 0) {
            return;
        }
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
        _gaps = 0;
    }

    std::vector<Row> _rows;
    // The items' slots, beside their rows (nullptr for a gap); read only when gaps close.
    std::vector<ActiveListSlot*> _slots;
    std::size_t _gaps = 0;
};

// The items of one kind that are active. Gaps stay while a walk is under way, so that it visits
// each item once.
template <class T>
class ActiveList {
public:
    void Add(T& item, ActiveListSlot& slot) {
        if (slot.listed) {
            return;
        }
        if (WorthClosingGaps(_gaps, _entries.size())) {
            CloseGaps();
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
        ++_gaps;
    }

    // Calls `visit(T&)` for every item in order. Items that leave during the walk are skipped;
    // items that join are not visited.
    template <class Visit>
    void ForEach(Visit&& visit) {
        CloseGaps();
        const Walk walk(*this);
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
        const Walk walk(*this);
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
        for (const Entry& entry : _entries) {  // during a walk, gaps may come first
            if (entry.item != nullptr) {
                return entry.item;
            }
        }
        return nullptr;
    }

private:
    static constexpr std::size_t kLookAhead = 8;

    struct Entry {
        T* item;
        ActiveListSlot* slot;
    };

    // Marks a walk under way, also when a visit throws.
    class Walk {
    public:
        explicit Walk(ActiveList& list) : _list(list) { ++_list._walks; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() { --_list._walks; }

    private:
        ActiveList& _list;
    };

    void CloseGaps() {
        if (_gaps == 0 || _walks > 0) {
            return;
        }
        std::erase_if(_entries, [](const Entry& entry) { return entry.item == nullptr; });
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            _entries[i].slot->index = i;
        }
        _gaps = 0;
    }

    std::vector<Entry> _entries;
    std::size_t _gaps = 0;
    int _walks = 0;  // walks under way (a visit may start another)
};

}  // namespace engine
