#include "game/gameplay/views/AddResourceViewSystem.h"

#include "game/gameplay/views/IView.h"
#include "game/gameplay/views/PlayerCharViews.h"
#include "platform/engine/SceneObject.h"

namespace crowd {
namespace {

void HidePreviousView(GameEntity& entity) {
    engine::SceneObject& previous = *entity.objectView()->SceneObject;
    previous.entityLink().Unlink();
    previous.SetActive(false);
    entity.RemoveObjectView();
}

}  // namespace

AddResourceViewSystem::AddResourceViewSystem(Contexts& contexts, PlayerCharViews& playerCharViews)
    : ReactiveSystem(GetTrigger(contexts.game())), _contexts(contexts), _playerCharViews(playerCharViews) {}

std::unique_ptr<ecs::Collector<GameEntity>> AddResourceViewSystem::GetTrigger(GameContext& context) {
    return ecs::CreateCollector(context, {GameMatcher::ResourceView().Added()});
}

bool AddResourceViewSystem::Filter(GameEntity* entity) {
    return entity->hasResourceView();
}

void AddResourceViewSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        const PlayerView* skin = _playerCharViews.GetViewById(entity->resourceView()->Name);
        if (skin == nullptr) {
            Log.ErrF("No skin named '{0}'; the view stays as it is", {entity->resourceView()->Name});
            continue;
        }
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
