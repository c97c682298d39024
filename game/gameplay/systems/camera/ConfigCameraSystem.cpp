/*
 * Reacts to an entity gaining the Camera flag by running the view's setup on it, linking the scene
 * object and then copying the object's placement into components.
 */
#include "game/gameplay/systems/camera/ConfigCameraSystem.h"

#include "game/gameplay/views/CameraView.h"
#include "platform/engine/SceneObject.h"

namespace crowd {

ConfigCameraSystem::ConfigCameraSystem(Contexts& contexts, CameraView& cameraView)
    : ReactiveSystem(contexts.game(), {GameMatcher::Camera().Added()},
                     [](const GameEntity& entity) { return entity.isCamera(); }),
      _contexts(contexts),
      _cameraView(cameraView) {}

void ConfigCameraSystem::Execute(const std::vector<GameEntity*>& entities) {
    GameEntity& camera = *entities.front();
    engine::SceneObject& object = _cameraView.sceneObject();
    _cameraView.InitView(_contexts, camera);
    object.entityLink().Link(camera);
    camera.AddObjectView(&object);
    // Read after InitView, so a placement made by the view during its setup is what the entity
    // starts with.
    camera.AddPosition(object.transform().position());
    camera.AddRotation(object.transform().rotation());
}

}  // namespace crowd
