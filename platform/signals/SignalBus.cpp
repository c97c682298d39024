/*
 * Keeps one list of handler slots per signal type and calls them in attachment order. Dispatch
 * holds a FiringScope while it walks a list, and the scope's count tells Remove whether it may
 * erase a slot or must only mark it. Marked slots are skipped by calls and queries until the
 * outermost fire of that signal sweeps them out.
 */
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <string>

#include "platform/signals/SignalError.h"
#include "platform/signals/TypeName.h"

namespace signals {

// Counts a fire of one signal; the outermost fire sweeps the handlers detached meanwhile, also when
// a handler throws.
class SignalBus::FiringScope {
public:
    explicit FiringScope(Handlers& handlers) : _handlers(handlers) { ++_handlers.firing; }
    FiringScope(const FiringScope&) = delete;
    FiringScope& operator=(const FiringScope&) = delete;
    ~FiringScope() {
        // If a handler fires its own signal, the count goes from 1 to 2. The inner scope brings it
        // back to 1 and leaves the slots alone, as the outer loop still indexes them; the outer
        // scope reaches 0 and sweeps.
        if (--_handlers.firing > 0 || !_handlers.hasRemoved)
            return;
        std::erase_if(_handlers.slots, [](const Slot& slot) { return slot.removed; });
        _handlers.hasRemoved = false;
    }

private:
    Handlers& _handlers;
};

void SignalBus::Unsubscribe(HandlerId id) {
    Handlers* handlers = Find(id.signal);
    if (!handlers)
        return;
    for (std::size_t i = 0; i < handlers->slots.size(); ++i) {
        const Slot& slot = handlers->slots[i];
        // A marked slot counts as gone, so detaching the same id twice during a fire has no
        // further effect.
        if (slot.serial == id.serial && !slot.removed)
            return Remove(*handlers, i);
    }
}

SignalBus::Handlers* SignalBus::Find(std::type_index signal) {
    auto found = _signals.find(signal);
    return found == _signals.end() ? nullptr : &found->second;
}

SignalBus::Handlers& SignalBus::Declared(std::type_index signal, const char* operation) {
    if (Handlers* handlers = Find(signal))
        return *handlers;
    throw SignalError("Cannot " + std::string(operation) + " signal " + TypeName(signal) +
                      ": it is not declared");
}

std::uint64_t SignalBus::Attach(Handlers& handlers, std::unique_ptr<Handler> handler) {
    // Serials come from one counter for the whole bus and are not reused, so an old id cannot
    // match a handler attached later.
    const std::uint64_t serial = _nextSerial++;
    handlers.slots.push_back({std::move(handler), serial});
    return serial;
}

void SignalBus::Remove(Handlers& handlers, std::size_t index) {
    // Erasing during a fire would shift the later slots: with A, B, C and A removing itself at
    // index 0, B would move to 0 and the loop would go on to C. It would also destroy a handler
    // that may still be running.
    if (handlers.firing == 0) {
        handlers.slots.erase(handlers.slots.begin() + static_cast<std::ptrdiff_t>(index));
        return;
    }
    handlers.slots[index].removed = true;
    handlers.hasRemoved = true;
}

std::vector<std::type_index> SignalBus::HandlerClasses(std::type_index signal) const {
    std::vector<std::type_index> classes;
    auto found = _signals.find(signal);
    if (found == _signals.end())
        return classes;
    // A class appears once for each attached handler, so it can occur more than once.
    for (const Slot& slot : found->second.slots)
        if (!slot.removed)
            classes.push_back(slot.handler->Class());
    return classes;
}

// The record's type is erased here and each handler casts it back, so `signal` must be the type
// that `record` points to.
void SignalBus::Dispatch(std::type_index signal, const void* record) {
    Handlers& handlers = Declared(signal, "fire");
    FiringScope scope(handlers);
    // Handlers attached from here on lie beyond `count` and wait for the next fire.
    const std::size_t count = handlers.slots.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The handler object stays put while it runs, even if the slot vector grows.
        Handler* handler = handlers.slots[i].removed ? nullptr : handlers.slots[i].handler.get();
        if (handler)
            handler->Call(record);
    }
}

void SignalBus::ThrowAlreadySubscribed(std::type_index signal) {
    throw SignalError("This method of this object is already subscribed to signal " + TypeName(signal));
}

}  // namespace signals
