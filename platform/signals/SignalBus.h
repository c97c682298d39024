#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/signals/Subscription.h"

namespace signals {

// Names a handler attached with SubscribeResolved, so that its owner can detach it again.
struct HandlerId {
    std::type_index signal;
    std::uint64_t serial;
};

// Synchronous signal bus. A signal is a plain struct whose type is its identity; it must be declared
// before anything fires it or subscribes to it. Fire calls every handler of the signal, in the order
// the handlers were attached, before it returns, passing the record by const reference.
//
// Re-entrancy: a handler may fire signals (the same one too) and attach or detach handlers. A
// handler detached during a fire is not called afterwards; one attached during a fire is first
// called by the next fire. An exception from a handler leaves Fire at once (the handlers after it
// are not called in that fire) and leaves the bus usable.
class SignalBus {
public:
    SignalBus() = default;
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    // Declaring a signal again keeps it and its handlers.
    template <class S>
    void Declare() {
        _signals.try_emplace(typeid(S));
    }

    template <class S>
    void Fire(const S& signal) {
        Dispatch(typeid(S), &signal);
    }

    // Attaches `method` of `object`; the pair is the handler's identity. Attaching the same pair
    // to the same signal a second time raises SignalError: it would make an unsubscribe ambiguous.
    template <class S, class T, class C>
    void Subscribe(T* object, void (C::*method)(const S&)) {
        static_assert(std::is_convertible_v<T*, C*>, "the method must belong to the object's class");
        C* target = object;
        Handlers& handlers = Declared(typeid(S), "subscribe to");
        if (FindMethod(handlers, target, method) != kNone)
            ThrowAlreadySubscribed(typeid(S));
        Attach(handlers, std::make_unique<MethodHandler<S, C>>(target, method));
    }

    // Detaches the pair attached by Subscribe; does nothing when it is not attached.
    template <class S, class T, class C>
    void Unsubscribe(T* object, void (C::*method)(const S&)) {
        static_assert(std::is_convertible_v<T*, C*>, "the method must belong to the object's class");
        if (Handlers* handlers = Find(typeid(S))) {
            std::size_t index = FindMethod(*handlers, static_cast<C*>(object), method);
            if (index != kNone)
                Remove(*handlers, index);
        }
    }

    // Subscribe, held by the returned subscription: the pair is detached when it ends.
    template <class S, class T, class C>
    [[nodiscard]] Subscription Connect(T* object, void (C::*method)(const S&)) {
        Subscribe(object, method);
        return Subscription([this, object, method] { Unsubscribe(object, method); });
    }

    // Attaches `method` of whatever object `resolve()` gives when the signal fires (a pointer or a
    // shared pointer), as containers bind handlers to objects they make on demand.
    template <class S, class C, class Resolve>
    HandlerId SubscribeResolved(Resolve resolve, void (C::*method)(const S&)) {
        Handlers& handlers = Declared(typeid(S), "subscribe to");
        return {typeid(S), Attach(handlers, std::make_unique<ResolvedHandler<S, C, Resolve>>(
                                                std::move(resolve), method))};
    }

    // Detaches a handler attached by SubscribeResolved; does nothing when it is gone already.
    void Unsubscribe(HandlerId id);

    // The classes whose methods handle S, in the order they are called: what the wiring of a
    // program can be checked against. Empty for a signal that is not declared.
    template <class S>
    std::vector<std::type_index> HandlerClasses() const {
        return HandlerClasses(typeid(S));
    }

private:
    class Handler {
    public:
        virtual ~Handler() = default;
        virtual void Call(const void* signal) = 0;
        virtual std::type_index Class() const = 0;
    };

    template <class S, class C>
    class MethodHandler final : public Handler {
    public:
        MethodHandler(C* object, void (C::*method)(const S&)) : _object(object), _method(method) {}
        void Call(const void* signal) override { (_object->*_method)(*static_cast<const S*>(signal)); }
        std::type_index Class() const override { return typeid(C); }
        bool Is(const C* object, void (C::*method)(const S&)) const {
            return _object == object && _method == method;
        }

    private:
        C* _object;
        void (C::*_method)(const S&);
    };

    template <class S, class C, class Resolve>
    class ResolvedHandler final : public Handler {
    public:
        ResolvedHandler(Resolve resolve, void (C::*method)(const S&))
            : _resolve(std::move(resolve)), _method(method) {}
        void Call(const void* signal) override {
            auto object = _resolve();  // held for the call, so the object outlives its own handler
            ((*object).*_method)(*static_cast<const S*>(signal));
        }
        std::type_index Class() const override { return typeid(C); }

    private:
        Resolve _resolve;
        void (C::*_method)(const S&);
    };

    struct Slot {
        std::unique_ptr<Handler> handler;
        std::uint64_t serial;
        bool removed = false;
    };

    // The handlers of one signal. While it fires, detached slots are only marked, so that the
    // running fires keep their positions; the outermost fire sweeps them when it ends.
    struct Handlers {
        std::vector<Slot> slots;
        int firing = 0;
        bool hasRemoved = false;
    };

    class FiringScope;

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    template <class S, class C>
    static std::size_t FindMethod(const Handlers& handlers, const C* object, void (C::*method)(const S&)) {
        for (std::size_t i = 0; i < handlers.slots.size(); ++i) {
            const Slot& slot = handlers.slots[i];
            auto* handler = dynamic_cast<const MethodHandler<S, C>*>(slot.handler.get());
            if (!slot.removed && handler && handler->Is(object, method))
                return i;
        }
        return kNone;
    }

    Handlers* Find(std::type_index signal);
    std::vector<std::type_index> HandlerClasses(std::type_index signal) const;
    Handlers& Declared(std::type_index signal, const char* operation);
    std::uint64_t Attach(Handlers& handlers, std::unique_ptr<Handler> handler);
    void Remove(Handlers& handlers, std::size_t index);
    void Dispatch(std::type_index signal, const void* record);
    [[noreturn]] static void ThrowAlreadySubscribed(std::type_index signal);

    // Node-based, so a fire keeps its reference while handlers declare further signals.
    std::unordered_map<std::type_index, Handlers> _signals;
    std::uint64_t _nextSerial = 0;
};

}  // namespace signals
