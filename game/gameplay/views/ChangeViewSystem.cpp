/*
 * Picks the variant matching an entity's skin type and switches body parts and material to it. It
 * reacts to the type, the variant list or the renderer being added, and acts once the entity has
 * all three, so they can be bound in any order.
 */
#include "game/gameplay/views/ChangeViewSystem.h"

#include <algorithm>

#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"

namespace crowd {
namespace {

void ShowParts(const ViewConfItem& item, bool shown) {
    for (engine::SceneObject* part : item.Objects)
        part->SetActive(shown);
}

}  // namespace

ChangeViewSystem::ChangeViewSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(),
                     {GameMatcher::ViewType().Added(), GameMatcher::CharViewConfig().Added(),
                      GameMatcher::Renderer().Added()},
                     [](const GameEntity& entity) {
                         return entity.hasViewType() && entity.hasCharViewConfig() && entity.hasRenderer();
                     }) {}

void ChangeViewSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        const auto items = entity->charViewConfig()->ViewItems;
        const CharViewType type = entity->viewType()->Value;
        const auto wanted = std::find_if(items.begin(), items.end(),
                                         [type](const ViewConfItem& item) { return item.Type == type; });
        // Decided before any part is hidden, so that a character with no matching variant does not
        // end up invisible.
        if (wanted == items.end()) {
            Log.ErrF("{0} has no view item of type {1}; it keeps its view",
                     {entity->ToString(), CharViewTypeName(type)});
            continue;
        }
        // Hiding everything first matters for parts that variants share: if two variants both list
        // a part, hiding the unwanted one after showing the wanted one would take the shared part
        // away.
        for (const ViewConfItem& item : items)
            ShowParts(item, false);
        ShowParts(*wanted, true);
        entity->renderer()->Value->material(wanted->Material);
    }
}

}  // namespace crowd
