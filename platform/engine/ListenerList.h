#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// The listeners of one source, called in the order they were added. A listener may add or remove
// listeners while it is called: one removed is not called afterwards, one added is called from the
// next notification on. Notifying allocates nothing.
template <class Listener>
class ListenerList {
public:
    void Add(Listener& listener) { _listeners.push_back(&listener); }
    void Remove(Listener& listener) {
        auto found = std::find(_listeners.begin(), _listeners.end(), &listener);
        if (found == _listeners.end())
            return;
        if (_depth > 0)
            *found = nullptr;  // swept once the outermost notification ends
        else
            _listeners.erase(found);
    }
    bool empty() const {
        return std::all_of(_listeners.begin(), _listeners.end(), [](Listener* l) { return l == nullptr; });
    }

    template <class Call>
    void Notify(Call&& call) {
        Depth depth(*this);
        const std::size_t count = _listeners.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (Listener* listener = _listeners[i])
                call(*listener);
        }
    }

private:
    struct Depth {
        explicit Depth(ListenerList& list) : _list(list) { ++_list._depth; }
        ~Depth() {
            if (--_list._depth == 0)
                std::erase(_list._listeners, nullptr);
        }
        ListenerList& _list;
    };

    std::vector<Listener*> _listeners;
    int _depth = 0;
};

}  // namespace engine
