#pragma once

#include "platform/engine/Component.h"

namespace crowd {

// Lets go of the entity that its scene object shows when the object is destroyed, so that the
// entity does not stay held by an object that is gone.
class Unlinker final : public engine::Component {
protected:
    void OnDestroy() override;
};

}  // namespace crowd
