#pragma once

#include <utility>
#include <vector>

#include "game/gameplay/views/AbstractViewComponent.h"
#include "game/gameplay/views/IView.h"
#include "platform/engine/Component.h"

namespace crowd {

// The view of a character object: binding it runs its view components on the entity, in list
// order.
class CharView final : public engine::Component, public IView {
public:
    void viewComponents(std::vector<AbstractViewComponent*> value) { _viewComponents = std::move(value); }

    void InitView(Contexts& contexts, GameEntity& entity) override {
        for (AbstractViewComponent* component : _viewComponents)
            component->Initialize(contexts, entity);
    }
    void DeinitView() override {}

private:
    std::vector<AbstractViewComponent*> _viewComponents;
};

}  // namespace crowd
