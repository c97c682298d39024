#pragma once

#include "game/ecs/GameEntity.h"
#include "game/gameplay/views/AbstractViewComponent.h"

namespace crowd {

// The camera's distance behind and height above the player's leader as the scene sets them; they
// hold until the player's follower count first sets the camera's offset.
class CameraOffsetViewComponent final : public AbstractViewComponent {
public:
    void distance(float value) { _distance = value; }
    void height(float value) { _height = value; }

    void Initialize(Contexts& /*contexts*/, GameEntity& entity) override {
        entity.AddCameraOffset(_distance, _height);
    }

private:
    float _distance = 0.0f;
    float _height = 0.0f;
};

}  // namespace crowd
