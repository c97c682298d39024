#pragma once

namespace binding {

// The base of every view model: a plain object whose bound properties views look up by name (see
// ContextSchema). Its two hooks, in this slot order, do nothing unless a view model overrides them:
// the holder calls Activate once it has the view model, and Deactivate when its object goes.
class BindingContext {
public:
    BindingContext(const BindingContext&) = delete;
    BindingContext& operator=(const BindingContext&) = delete;
    virtual ~BindingContext() = default;

    virtual void Activate() {}
    virtual void Deactivate() {}

protected:
    BindingContext() = default;
};

}  // namespace binding
