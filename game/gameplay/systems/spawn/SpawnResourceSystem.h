#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace engine {
class Resources;
class SceneManager;
}  // namespace engine

namespace crowd {

// Gives an entity with a `Resource` name a copy of the object template of that name, in the active
// scene, and the copy's transform as `Transform`.
class SpawnResourceSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    SpawnResourceSystem(Contexts& contexts, engine::Resources& resources, engine::SceneManager& scenes);

protected:
    // Raises std::invalid_argument for a name that no template has, and std::logic_error when no
    // scene is active.
    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    engine::Resources& _resources;
    engine::SceneManager& _scenes;
};

}  // namespace crowd
