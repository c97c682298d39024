#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/physics/Physics.h"

namespace crowd {

// A test script of the utility library: every frame it casts a ray from its object straight down,
// `distance` long, against the colliders of the layers in `layerMask`, and draws it as a debug
// line: up to the point it hit, or its whole length when it hit nothing.
class Testcontroller final : public engine::Component {
public:
    static constexpr engine::Color kHitColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color kMissColor{1.0f, 0.0f, 0.0f, 1.0f};

    void layerMask(engine::LayerMask value) { _layerMask = value; }
    void distance(float value) { _distance = value; }

protected:
    void Update() override;

private:
    engine::LayerMask _layerMask = engine::kAllLayers;
    float _distance = 100.0f;
};

}  // namespace crowd
