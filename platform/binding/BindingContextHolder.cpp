#include "platform/binding/BindingContextHolder.h"

#include "platform/engine/SceneObject.h"

namespace binding {

BindingContextHolder* BindingContextHolder::FindFor(const engine::SceneObject& object) {
    for (const engine::SceneObject* at = &object; at != nullptr; at = at->parent()) {
        if (auto* holder = at->GetComponent<BindingContextHolder>())
            return holder;
    }
    return nullptr;
}

void BindingContextHolder::SetContext(std::shared_ptr<BindingContext> context) {
    _context = std::move(context);
    _views.Notify([](IContextView& view) { view.OnContextChanged(); });
}

void BindingContextHolder::Awake() {
    if (!_createContext || _context)
        return;
    if (auto made = CreateContext()) {
        SetContext(made);
        made->Activate();
    }
}

void BindingContextHolder::OnDestroy() {
    std::shared_ptr<BindingContext> context = std::move(_context);
    _views.Notify([](IContextView& view) { view.OnHolderGone(); });
    if (context)
        context->Deactivate();
}

}  // namespace binding
