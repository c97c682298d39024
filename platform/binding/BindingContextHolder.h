#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "platform/binding/ContextSchema.h"
#include "platform/engine/Component.h"
#include "platform/engine/ListenerList.h"

namespace engine {
class SceneObject;
}

namespace binding {

// A view below a holder: it hears when the holder's view model changes or the holder goes.
class IContextView {
public:
    virtual void OnContextChanged() = 0;
    virtual void OnHolderGone() = 0;

protected:
    ~IContextView() = default;
};

// Carries a view model for every view at and below its scene object; a view binds to the nearest
// holder on its own object or above it. When its object is destroyed the holder unbinds its views,
// calls the view model's Deactivate and lets it go (a routine may still keep it alive).
//
// With `createContext` on (the default) a holder that has no view model when its object first wakes
// makes one by itself, when its type can be made without arguments, and activates it.
class BindingContextHolder : public engine::Component {
public:
    // The schema of the view-model type the holder carries.
    virtual const ContextSchema& ContextType() const = 0;

    BindingContext* context() const { return _context.get(); }

    bool createContext() const { return _createContext; }
    void createContext(bool value) { _createContext = value; }

    void AddView(IContextView& view) { _views.Add(view); }
    void RemoveView(IContextView& view) { _views.Remove(view); }

    // The holder on `object`, or else the nearest one above it; nullptr when none.
    static BindingContextHolder* FindFor(const engine::SceneObject& object);

protected:
    // Replaces the view model and rebinds the views; it neither activates nor deactivates.
    void SetContext(std::shared_ptr<BindingContext> context);
    virtual std::shared_ptr<BindingContext> CreateContext() { return nullptr; }

    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<BindingContext> _context;
    bool _createContext = true;
    engine::ListenerList<IContextView> _views;
};

// The holder of one view-model type.
template <class T>
class ContextHolder : public BindingContextHolder {
    static_assert(std::is_base_of_v<BindingContext, T>);

public:
    const ContextSchema& ContextType() const override { return SchemaOf<T>(); }
    T* context() const { return static_cast<T*>(BindingContextHolder::context()); }
    void Context(std::shared_ptr<T> context) { SetContext(std::move(context)); }

protected:
    std::shared_ptr<BindingContext> CreateContext() override {
        if constexpr (std::is_default_constructible_v<T>)
            return std::make_shared<T>();
        else
            return nullptr;
    }
};

}  // namespace binding
