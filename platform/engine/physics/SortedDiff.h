#pragma once

#include <vector>

namespace engine {

// Splits the change from `before` to `after`, two lists sorted by `<`, into the elements that left
// (`removed`) and the ones that came (`added`), each in sorted order. Both outputs are cleared first.
template <class T>
void DiffSorted(const std::vector<T>& before, const std::vector<T>& after, std::vector<T>& removed,
                std::vector<T>& added) {
    removed.clear();
    added.clear();
    auto old = before.begin();
    auto now = after.begin();
    while (old != before.end() || now != after.end()) {
        if (now == after.end() || (old != before.end() && *old < *now)) {
            removed.push_back(*old++);
        } else if (old == before.end() || *now < *old) {
            added.push_back(*now++);
        } else {
            ++old;
            ++now;
        }
    }
}

}  // namespace engine
