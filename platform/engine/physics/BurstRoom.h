#pragma once

#include <algorithm>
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

// Whether a burst is over: lists grown by crowds that touch and part again and again would be given
// back and grown anew each time, so a burst counts as over only once the lists have stayed within
// their room for `steps` steps in a row.
class BurstQuiet {
public:
    explicit BurstQuiet(std::size_t steps) : _steps(steps) {}
    // Called once a step with whether the step's lists stayed within their room.
    bool Over(bool withinRoom) {
        _quiet = withinRoom ? std::min(_quiet + 1, _steps) : 0;
        return _quiet == _steps;
    }

private:
    std::size_t _steps;
    std::size_t _quiet = 0;
};

}  // namespace engine
