#pragma once

namespace engine {

// A part of a view that hears an event raised by another part (an animation that ends, a click),
// wired in the scene file by a component reference.
class IViewEventHandler {
public:
    virtual void OnViewEvent() = 0;

protected:
    ~IViewEventHandler() = default;
};

}  // namespace engine
