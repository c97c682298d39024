#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/Math.h"
#include "platform/input/Elements.h"
#include "platform/input/IInputDevice.h"

union SDL_Event;

namespace render {

// The keys, the mouse and the touches of a window, as one input device. A key is held from its
// press to its release (a press and release between two frames still counts for one frame). A
// drag with the left button or one finger is a stick: its offset from where it began, a full
// deflection at kFullStickDrag pixels, upwards on the screen being forwards.
class WindowInput final : public input::IInputDevice {
public:
    static constexpr float kFullStickDrag = 80.0f;

    WindowInput();

    // One event of the window whose drawing area is `width` by `height` pixels.
    void Handle(const SDL_Event& event, int width, int height);
    void Write(double now, input::ElementStates& states) override;

    bool isDragging() const { return _dragging; }
    engine::Vector2 stick() const;

private:
    void BeginDrag(engine::Vector2 at);
    int KeyOf(int scancode) const;

    std::array<std::int16_t, 512> _keyOfScancode{};
    std::array<std::uint8_t, input::kKeyCount> _held{};
    std::array<std::uint8_t, input::kKeyCount> _pressedSinceLastFrame{};
    bool _dragging = false;
    engine::Vector2 _dragStart{0.0f};
    engine::Vector2 _dragNow{0.0f};
};

}  // namespace render
