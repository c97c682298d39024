#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace handles {

template <class Record, class Owner>
class HandleTable;

// Names one record of an `Owner`'s HandleTable. A default handle names none, and the handle of a
// record that has ended never names a later record in the same slot.
template <class Owner>
class Handle {
public:
    Handle() = default;

    friend bool operator==(Handle, Handle) = default;

private:
    template <class, class>
    friend class HandleTable;

    Handle(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _generation(generation) {}

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;  // a slot's generations start at 1
};

// Records named by handles of a slot and a generation. A record is live from Add until Retire, after
// which no handle names it; its slot is taken again only once it is recycled, so a record retired
// while its owner is still inside it (a callback of it running) stays whole until the owner is done.
// The slots are a deque: a record never moves, so references stay valid while more are added.
// Adding allocates only when every slot is taken.
template <class Record, class Owner>
class HandleTable {
public:
    using HandleType = Handle<Owner>;

    // A live record in the slot recycled last, or in a new slot; its fields are as its last record
    // left them (value-initialised in a new slot).
    HandleType Add() {
        std::uint32_t slot = 0;
        if (_recycled.empty()) {
            slot = static_cast<std::uint32_t>(_slots.size());
            _slots.emplace_back();
        } else {
            slot = _recycled.back();
            _recycled.pop_back();
        }
        _slots[slot].state = State::Live;
        return HandleOf(slot);
    }

    // The live record `handle` names, or nullptr.
    Record* Find(HandleType handle) { return IsNamed(handle) ? &_slots[handle._slot].record : nullptr; }
    const Record* Find(HandleType handle) const {
        return IsNamed(handle) ? &_slots[handle._slot].record : nullptr;
    }

    // Ends the record `handle` names: no handle names it any more. Nothing for a stale handle.
    void Retire(HandleType handle) {
        if (!IsNamed(handle))
            return;
        Slot& slot = _slots[handle._slot];
        ++slot.generation;
        slot.state = State::Retired;
    }

    // Retires the record and lets Add take its slot again at once: for an owner that is never
    // inside a record when it ends it.
    void Free(HandleType handle) {
        if (!IsNamed(handle))
            return;
        Retire(handle);
        Recycle(handle._slot);
    }

    // The slots, live, retired or free, by index: for owners that visit every record.
    std::size_t size() const { return _slots.size(); }
    Record& operator[](std::size_t slot) { return _slots[slot].record; }
    bool IsLive(std::size_t slot) const { return _slots[slot].state == State::Live; }
    bool IsRetired(std::size_t slot) const { return _slots[slot].state == State::Retired; }
    // The handle of the record in `slot` (a stale one unless it is live).
    HandleType HandleOf(std::size_t slot) const {
        return {static_cast<std::uint32_t>(slot), _slots[slot].generation};
    }
    // Lets Add take a retired slot again.
    void Recycle(std::size_t slot) {
        if (!IsRetired(slot))
            return;
        _slots[slot].state = State::Free;
        _recycled.push_back(static_cast<std::uint32_t>(slot));
    }

private:
    enum class State : std::uint8_t { Free, Live, Retired };

    struct Slot {
        Record record{};
        std::uint32_t generation = 1;
        State state = State::Free;
    };

    bool IsNamed(HandleType handle) const {
        return handle._slot < _slots.size() && _slots[handle._slot].generation == handle._generation &&
               _slots[handle._slot].state == State::Live;
    }

    std::deque<Slot> _slots;
    std::vector<std::uint32_t> _recycled;
};

}  // namespace handles
