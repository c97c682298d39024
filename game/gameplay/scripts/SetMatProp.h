#pragma once

#include "platform/engine/Component.h"

namespace crowd {

// A test script that scenes may carry; it does nothing.
class SetMatProp final : public engine::Component {};

}  // namespace crowd
