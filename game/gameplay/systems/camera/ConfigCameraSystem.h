#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

class CameraView;

// Binds the scene's camera to a new camera entity: the camera's view fills the entity, the camera
// object is linked to it, and the entity starts where the camera object stands, facing the way it
// faces (a rotation the camera keeps). Only the first camera entity of a batch is bound.
class ConfigCameraSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    ConfigCameraSystem(Contexts& contexts, CameraView& cameraView);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    CameraView& _cameraView;
};

}  // namespace crowd
