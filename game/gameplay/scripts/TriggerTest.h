#pragma once

#include "platform/engine/Component.h"

namespace crowd {

// A test script: logs each collider entering and leaving its object's trigger volume.
class TriggerTest final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace crowd
