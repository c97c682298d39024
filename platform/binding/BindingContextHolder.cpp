/*
 * Finds the holder for a view and carries a view model through its life: made on waking if none
 * was given, swapped with the views told, and released on destruction.
 */
#include "platform/binding/BindingContextHolder.h"

#include <utility>

#include "platform/engine/SceneObject.h"

namespace binding {

BindingContextHolder* BindingContextHolder::FindFor(const engine::SceneObject& object) {
    for (const engine::SceneObject* at = &object; at != nullptr; at = at->parent()) {
        if (auto* holder = at->GetComponent<BindingContextHolder>())
            return holder;
    }
    return nullptr;
}

// The old view model lives until every view has let it go.
void BindingContextHolder::SetContext(std::shared_ptr<BindingContext> context) {
    const std::shared_ptr<BindingContext> old = std::exchange(_context, std::move(context));
    _views.Notify([](IContextView& view) { view.OnContextChanged(); });
}

void BindingContextHolder::Awake() {
    // A view model supplied before the object wakes is kept and is not activated here.
    if (!_createContext || _context)
        return;
    if (auto made = CreateContext()) {
        // Views are bound before Activate runs, so values that Activate writes reach them as
        // ordinary changes.
        SetContext(made);
        made->Activate();
    }
}

void BindingContextHolder::OnDestroy() {
    // Moving the pointer out first makes context() null while the views let go, and the local
    // keeps the view model alive until Deactivate has returned.
    std::shared_ptr<BindingContext> context = std::move(_context);
    _views.Notify([](IContextView& view) { view.OnHolderGone(); });
    if (context)
        context->Deactivate();
}

}  // namespace binding
