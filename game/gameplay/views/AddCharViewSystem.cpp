#include "game/gameplay/views/AddCharViewSystem.h"

#include "game/gameplay/views/CharPool.h"
#include "game/gameplay/views/CharView.h"
#include "platform/engine/SceneObject.h"

namespace crowd {

AddCharViewSystem::AddCharViewSystem(Contexts& contexts, CharPool& pool)
    : ReactiveSystem(GetTrigger(contexts.game())), _contexts(contexts), _pool(pool) {}

std::unique_ptr<ecs::Collector<GameEntity>> AddCharViewSystem::GetTrigger(GameContext& context) {
    return ecs::CreateCollector(context, {GameMatcher::CharView().Added()});
}

bool AddCharViewSystem::Filter(GameEntity* entity) {
    return entity->isCharView() && !entity->hasObjectView();
}

void AddCharViewSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        CharView& view = _pool.GetObject();
        engine::SceneObject& object = view.sceneObject();
        object.SetActive(true);
        view.InitView(_contexts, *entity);
        entity->AddObjectView(&object);
        object.entityLink().Link(*entity);
    }
}

}  // namespace crowd
