#pragma once

#include <vector>

#include "game/ecs/GameEventListeners.h"
#include "game/gameplay/views/AbstractViewComponent.h"
#include "game/gameplay/views/IView.h"
#include "platform/engine/Component.h"

namespace crowd {

// The view of the scene's camera. Binding it runs its view components on the camera entity, in
// list order, and makes the view a `Destroyed` listener of the entity, so that a destroyed camera
// entity lets go of the camera object.
class CameraView final : public engine::Component, public IView, public IDestroyedListener {
public:
    void viewComponents(std::vector<AbstractViewComponent*> value);

    void InitView(Contexts& contexts, GameEntity& entity) override;
    void DeinitView() override {}
    void OnDestroyed(GameEntity* entity) override;

protected:
    // The camera object outlives its entities within a scene; when the object goes first, the entity
    // it shows must not call it any more.
    void OnDestroy() override;

private:
    std::vector<AbstractViewComponent*> _viewComponents;
};

}  // namespace crowd
