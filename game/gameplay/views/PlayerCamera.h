#pragma once

#include "platform/engine/Component.h"

namespace crowd {

// A marker script for a camera object; it does nothing.
class PlayerCamera final : public engine::Component {};

}  // namespace crowd
