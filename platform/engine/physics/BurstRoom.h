#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Gives back what a burst grew `list` to, once the burst is over: when the list holds no more than
// `room` again but has room for more than twice that, it keeps room for `room` only. Only a list
// that grew to over twice its room shrinks, so one that keeps near its room never reallocates.
template <class T>
void GiveBackBurst(std::vector<T>& list, std::size_t room) {
    if (list.capacity() <= 2 * room || list.size() > room) {
        return;
    }
    std::vector<T> kept;
    kept.reserve(room);
    kept.assign(list.begin(), list.end());
    list.swap(kept);
}

}  // namespace engine
