/*
 * Writes an entity's colour into its material. Either component being added triggers it, so a
 * colour set before the material exists is applied once the material arrives; the filter lets
 * through only entities that have both.
 */
#include "game/gameplay/views/ChangeColorSystem.h"

#include "platform/engine/Material.h"

namespace crowd {

ChangeColorSystem::ChangeColorSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::Material().Added(), GameMatcher::Color().Added()},
                     [](const GameEntity& entity) { return entity.hasColor() && entity.hasMaterial(); }) {}

void ChangeColorSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities)
        entity->material()->Value->SetColor(engine::Material::kColor, entity->color()->Color);
}

}  // namespace crowd
