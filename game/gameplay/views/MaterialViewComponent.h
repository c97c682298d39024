#pragma once

#include "game/ecs/GameEntity.h"
#include "game/gameplay/views/AbstractViewComponent.h"
#include "platform/engine/Renderer.h"

namespace crowd {

// Gives the entity the renderer and the renderer's own material instance, so that colouring the
// character leaves every other user of the material asset as it is.
class MaterialViewComponent final : public AbstractViewComponent {
public:
    void renderer(engine::Renderer* value) { _renderer = value; }

    void Initialize(Contexts& /*contexts*/, GameEntity& entity) override {
        entity.ReplaceMaterial(_renderer->material());
        entity.ReplaceRenderer(_renderer);
    }

private:
    engine::Renderer* _renderer = nullptr;
};

}  // namespace crowd
