#pragma once

#include "platform/binding/ValueSetters.h"

namespace binding {

// Hands a component of the view to the view model: the bound property holds the source while the
// provider is connected and none once it lets go, so the view model never keeps a stale pointer.
template <class TSource>
class ComponentReferenceProvider final : public ComponentValueProvider<TSource, TSource*> {
protected:
    void Connect(TSource& source) override { this->ReportValue(&source); }
    void Disconnect(TSource&) override { this->ReportValue(nullptr); }
};

}  // namespace binding
