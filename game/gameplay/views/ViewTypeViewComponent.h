/*
 * Puts a skin type into the entity on Initialize, replacing the one it had; if the setter was not
 * called, the entity gets Default.
 */
#pragma once

#include "game/ecs/CharViewType.h"
#include "game/ecs/GameEntity.h"
#include "game/gameplay/views/AbstractViewComponent.h"

namespace crowd {

class ViewTypeViewComponent final : public AbstractViewComponent {
public:
    void viewType(CharViewType value) { _viewType = value; }

    void Initialize(Contexts& /*contexts*/, GameEntity& entity) override {
        entity.ReplaceViewType(_viewType);
    }

private:
    CharViewType _viewType = CharViewType::Default;
};

}  // namespace crowd
