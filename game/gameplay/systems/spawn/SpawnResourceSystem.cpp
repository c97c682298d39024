/*
 * Turns each newly added Resource component into a scene object: its name selects a template, the
 * template is instantiated in the active scene, and the instance's transform is stored on the
 * entity.
 */
#include "game/gameplay/systems/spawn/SpawnResourceSystem.h"

#include <stdexcept>
#include <string>

#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"

namespace crowd {

SpawnResourceSystem::SpawnResourceSystem(Contexts& contexts, engine::Resources& resources,
                                         engine::SceneManager& scenes)
    : ReactiveSystem(contexts.game(), {GameMatcher::Resource().Added()}),
      _resources(resources),
      _scenes(scenes) {}

void SpawnResourceSystem::Execute(const std::vector<GameEntity*>& entities) {
    engine::Scene* scene = _scenes.activeScene();
    if (scene == nullptr)
        throw std::logic_error("Resources can only be spawned into an active scene");
    for (GameEntity* entity : entities) {
        const std::string& name = entity->resource()->Name;
        const engine::ObjectTemplate* objectTemplate = _resources.LoadTemplate(name);
        // An unknown name ends the batch here; entities handled earlier in the loop keep the
        // objects already spawned.
        if (objectTemplate == nullptr)
            throw std::invalid_argument("No object template named '" + name + "' to spawn");
        // The entity holds a plain pointer into the instance, usable only while that scene object
        // exists.
        entity->AddTransform(&scene->Instantiate(*objectTemplate).transform());
    }
}

}  // namespace crowd
