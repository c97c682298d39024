#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace sdk {

// An event of an SDK object: handlers are added and called in the order they were added, for the
// object's whole life (an SDK offers no removal).
template <class... Args>
class SdkEvent {
public:
    void Add(std::function<void(Args...)> handler) { _handlers.push_back(std::move(handler)); }

    void Raise(const Args&... args) const {
        for (const auto& handler : _handlers)
            handler(args...);
    }

private:
    std::vector<std::function<void(Args...)>> _handlers;
};

}  // namespace sdk
