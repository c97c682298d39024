#pragma once

#include <span>
#include <utility>
#include <vector>

#include "game/ecs/GameEntity.h"
#include "game/ecs/ViewConfItem.h"
#include "game/gameplay/views/AbstractViewComponent.h"

namespace crowd {

// The skin variants of a pooled character. The entity refers to this component's list, which
// lives as long as the character object.
class CharViewConfigViewComponent final : public AbstractViewComponent {
public:
    void viewItems(std::vector<ViewConfItem> value) { _viewItems = std::move(value); }

    void Initialize(Contexts& /*contexts*/, GameEntity& entity) override {
        entity.ReplaceCharViewConfig(std::span<const ViewConfItem>(_viewItems));
    }

private:
    std::vector<ViewConfItem> _viewItems;
};

}  // namespace crowd
