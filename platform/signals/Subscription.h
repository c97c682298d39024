#pragma once

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

namespace signals {

// An attached handler held as an object: the handler is detached when the subscription ends, by
// End or by its destruction, so its holder cannot forget to detach it or detach it twice.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> detach) : _detach(std::move(detach)) {}
    Subscription(Subscription&& other) noexcept : _detach(std::exchange(other._detach, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            End();
            _detach = std::exchange(other._detach, nullptr);
        }
        return *this;
    }
    ~Subscription() { End(); }

    void End() {
        if (const auto detach = std::exchange(_detach, nullptr))
            detach();
    }

private:
    std::function<void()> _detach;
};

// The subscriptions an object holds while it listens (a screen while it is active), ended together.
// Made with braces, `Subscriptions{bus.Connect(...), ...}`, the handlers attach in the order written.
class Subscriptions {
public:
    Subscriptions() = default;
    template <std::same_as<Subscription>... Held>
    explicit Subscriptions(Held... held) {
        _held.reserve(sizeof...(held));
        (_held.push_back(std::move(held)), ...);
    }

    void EndAll() { _held.clear(); }

private:
    std::vector<Subscription> _held;
};

}  // namespace signals
