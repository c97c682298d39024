#pragma once

#include "platform/di/Container.h"

namespace di {

// An object that a container can fill without knowing its type: a caller that finds it through
// this interface (a component of a loaded scene, say) hands it the container, and the object's own
// type's injection points are filled (see Injection.h).
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void InjectFrom(Container& container) = 0;
};

// IInjectable for the class `Self` that derives from it.
template <class Self>
class Injectable : public IInjectable {
public:
    void InjectFrom(Container& container) final { container.Inject(static_cast<Self&>(*this)); }
};

}  // namespace di
