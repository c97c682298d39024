/*
 * Reacts to a skin name being set on an entity, looks the skin up and swaps the entity's scene
 * object for the skin's. The skin's colour goes to the entity along with the object.
 */
#include "game/gameplay/views/AddResourceViewSystem.h"

#include "game/gameplay/views/IView.h"
#include "game/shell/profile/skins/PlayerCharViews.h"
#include "platform/engine/SceneObject.h"

namespace crowd {
namespace {

// Needs an entity with an `ObjectView`. Removing that component is what lets Execute add the new
// one.
void HidePreviousView(GameEntity& entity) {
    engine::SceneObject& previous = *entity.objectView()->SceneObject;
    previous.entityLink().Unlink();
    previous.SetActive(false);
    entity.RemoveObjectView();
}

}  // namespace

AddResourceViewSystem::AddResourceViewSystem(Contexts& contexts, PlayerCharViews& playerCharViews)
    : ReactiveSystem(contexts.game(), {GameMatcher::ResourceView().Added()},
                     [](const GameEntity& entity) { return entity.hasResourceView(); }),
      _contexts(contexts),
      _playerCharViews(playerCharViews) {}

void AddResourceViewSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        const PlayerView* skin = _playerCharViews.GetViewById(entity->resourceView()->Name);
        if (skin == nullptr) {
            Log.ErrF("No skin named '{0}'; the view stays as it is", {entity->resourceView()->Name});
            continue;
        }
        // Hiding comes before showing: if the new skin's object is the one already worn, it is
        // switched off and on again and stays visible, whereas the reverse order would leave it
        // hidden and unlinked.
        if (entity->hasObjectView())
            HidePreviousView(*entity);
        entity->ReplaceColor(skin->Color);
        engine::SceneObject& object = *skin->Object;
        object.SetActive(true);
        object.GetComponent<IView>()->InitView(_contexts, *entity);
        object.entityLink().Link(*entity);
        entity->AddObjectView(&object);
    }
}

}  // namespace crowd
