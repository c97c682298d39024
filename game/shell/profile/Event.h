#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "platform/signals/Subscription.h"

namespace crowd {

// A multicast event: handlers are (object, method) pairs, called in the order they were added,
// synchronously, with the raised arguments. The pair is the handler's identity: adding it twice
// raises std::logic_error (a removal would be ambiguous), removing a pair that is not added does
// nothing.
//
// Re-entrancy: a handler may add or remove handlers while the event is raised. A handler removed
// during a raise is not called afterwards; one added during a raise is first called by the next.
// Raising allocates nothing.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class T, class C>
    void Subscribe(T* object, void (C::*method)(Args...)) {
        static_assert(std::is_convertible_v<T*, C*>, "the method must belong to the object's class");
        C* target = object;
        if (Find(target, method) != kNone)
            throw std::logic_error("Event: the handler is subscribed already");
        _slots.push_back({std::make_unique<MethodHandler<C>>(target, method)});
    }

    // Subscribe, held by the returned subscription: the pair is removed when it ends.
    template <class T, class C>
    [[nodiscard]] signals::Subscription Connect(T* object, void (C::*method)(Args...)) {
        Subscribe(object, method);
        return signals::Subscription([this, object, method] { Unsubscribe(object, method); });
    }

    template <class T, class C>
    void Unsubscribe(T* object, void (C::*method)(Args...)) {
        static_assert(std::is_convertible_v<T*, C*>, "the method must belong to the object's class");
        const std::size_t index = Find(static_cast<C*>(object), method);
        if (index == kNone)
            return;
        if (_raising > 0) {
            _slots[index].removed = true;  // swept when the outermost raise ends
            _hasRemoved = true;
        } else {
            _slots.erase(_slots.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }

    void Raise(Args... args) {
        const std::size_t count = _slots.size();  // handlers added meanwhile wait for the next raise
        ++_raising;
        try {
            for (std::size_t i = 0; i < count; ++i)
                if (!_slots[i].removed)
                    _slots[i].handler->Call(args...);
        } catch (...) {
            EndRaise();
            throw;
        }
        EndRaise();
    }

    std::size_t HandlerCount() const {
        std::size_t count = 0;
        for (const Slot& slot : _slots)
            count += slot.removed ? 0 : 1;
        return count;
    }

private:
    class Handler {
    public:
        virtual ~Handler() = default;
        virtual void Call(Args... args) = 0;
    };

    template <class C>
    class MethodHandler final : public Handler {
    public:
        MethodHandler(C* object, void (C::*method)(Args...)) : _object(object), _method(method) {}
        void Call(Args... args) override { (_object->*_method)(args...); }
        bool Is(const C* object, void (C::*method)(Args...)) const {
            return _object == object && _method == method;
        }

    private:
        C* _object;
        void (C::*_method)(Args...);
    };

    struct Slot {
        std::unique_ptr<Handler> handler;
        bool removed = false;
    };

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    template <class C>
    std::size_t Find(const C* object, void (C::*method)(Args...)) const {
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            auto* handler = dynamic_cast<const MethodHandler<C>*>(_slots[i].handler.get());
            if (!_slots[i].removed && handler != nullptr && handler->Is(object, method))
                return i;
        }
        return kNone;
    }

    void EndRaise() {
        if (--_raising > 0 || !_hasRemoved)
            return;
        std::erase_if(_slots, [](const Slot& slot) { return slot.removed; });
        _hasRemoved = false;
    }

    std::vector<Slot> _slots;
    int _raising = 0;
    bool _hasRemoved = false;
};

}  // namespace crowd
