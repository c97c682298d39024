#pragma once

#include <memory>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "platform/binding/BindingContextHolder.h"
#include "platform/di/Injectable.h"

namespace crowd {

// The holder of a screen's view model of type T, which it receives only from the container: when
// the container injects the scene it calls Construct, the one way the holder gets its view model.
// A holder that is not injected stays without one and its views stay unbound: it never makes a
// view model by itself. Each screen has one empty subclass that fixes T, registered under its own
// name for the scene files (see RegisterScreenBindings). A scene's container finds its holders as
// di::IInjectable, whatever their view model.
template <class T>
class InjectableContextHolder : public binding::ContextHolder<T>,
                                public di::Injectable<InjectableContextHolder<T>> {
public:
    InjectableContextHolder() { this->createContext(false); }

    // Takes the view model, which connects the views below the holder to it, then activates it.
    // Raises std::invalid_argument for an empty pointer.
    void Construct(std::shared_ptr<T> context) {
        if (!context)
            throw std::invalid_argument("a holder is given an empty view model");
        T& activated = *context;
        this->Context(std::move(context));
        activated.Activate();
    }

    static auto Injections() { return std::tuple(&InjectableContextHolder::Construct); }
};

}  // namespace crowd
