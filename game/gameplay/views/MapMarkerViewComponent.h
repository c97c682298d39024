#pragma once

#include <string>
#include <utility>

#include "game/ecs/GameEntity.h"
#include "game/gameplay/views/IViewComponent.h"
#include "platform/engine/Component.h"

namespace crowd {

// An authoring script: the entity's marker on the minimap.
class MapMarkerViewComponent final : public engine::Component, public IViewComponent {
public:
    void spriteName(std::string value) { _spriteName = std::move(value); }

    void Initialize(Contexts& /*contexts*/, GameEntity& entity) override { entity.AddMapMarker(_spriteName); }

private:
    std::string _spriteName;
};

}  // namespace crowd
