#pragma once

#include "game/gameplay/views/IViewComponent.h"
#include "platform/engine/Component.h"

namespace crowd {

// The view components that a view lists and runs when it is bound to an entity.
class AbstractViewComponent : public engine::Component, public IViewComponent {};

}  // namespace crowd
