#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Component;

// The components of one scene that are active and enabled, in the order they became so: the
// engine starts the new ones at the beginning of a frame and updates them all in the views
// phase. A started component whose type has no update (its first Update call tells) is not
// listed, so the pass visits only components that do something. Leaving the list is O(1) and
// keeps the order; the gaps are closed after each pass.
class ComponentUpdates {
public:
    void Add(Component& component);
    void Remove(Component& component);

    // Start() of every listed component that has not started yet.
    void StartPending();
    // Update() of every started component; components that join during the pass wait for the
    // next frame.
    void UpdateAll();

    // The listed components: those waiting for their Start and those with an update.
    std::size_t count() const { return _count; }

private:
    void Unlist(Component& component);
    void Compact();

    std::vector<Component*> _components;  // nullptr where a component left
    std::size_t _count = 0;
    std::size_t _unstarted = 0;
    bool _iterating = false;
};

}  // namespace engine
