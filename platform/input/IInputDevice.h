#pragma once

#include "platform/input/Elements.h"

namespace input {

// A source of input: once per frame it writes the elements it holds down and its analog values.
class IInputDevice {
public:
    virtual ~IInputDevice() = default;
    // `now`: seconds on the frame clock.
    virtual void Write(double now, ElementStates& states) = 0;
};

}  // namespace input
