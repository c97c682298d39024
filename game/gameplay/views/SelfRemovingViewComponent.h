#pragma once

#include "game/gameplay/views/IViewComponent.h"
#include "platform/engine/Component.h"

namespace crowd {

// An authoring script that puts its value into an entity once and then leaves its scene object
// (the object itself stays).
class SelfRemovingViewComponent : public engine::Component, public IViewComponent {
public:
    void Initialize(Contexts& /*contexts*/, GameEntity& entity) final {
        Put(entity);
        Destroy();
    }

protected:
    virtual void Put(GameEntity& entity) = 0;
};

}  // namespace crowd
