/*
 * Unlinks and destroys the camera entity on a reset; a null from the single-entity read makes the
 * step do nothing.
 */
#include "game/gameplay/systems/reset/DestroyCameraSystem.h"

namespace crowd {

DestroyCameraSystem::DestroyCameraSystem(Contexts& contexts)
    : ResetStepSystem(contexts.game()), _cameras(contexts.game().GetGroup(GameMatcher::Camera())) {}

void DestroyCameraSystem::Execute(const std::vector<GameEntity*>&) {
    if (GameEntity* camera = _cameras.GetSingleEntity())
        UnlinkAndDestroy(*camera);
}

}  // namespace crowd
