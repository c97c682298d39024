#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/input/Elements.h"
#include "platform/input/IInputDevice.h"
#include "platform/input/IKeyPresser.h"
#include "platform/render/Letterbox.h"

union SDL_Event;

namespace render {

// The keys, the mouse and the touches of a window, as one input device. A key is held from its
// press to its release (a press and release between two frames still counts for one frame). A
// drag with the left button or one finger is a stick: its offset from where it began, a full
// deflection at kFullStickDrag pixels of the picture, upwards on the screen being forwards. A press
// that is let go within kTapDistance of where it began is a tap (a click) at that place. Typed
// text is handed on as the frame's edit stream (Backspace erases, Enter ends the edit).
class WindowInput final : public input::IInputDevice, public input::IKeyPresser {
public:
    static constexpr float kFullStickDrag = 80.0f;
    static constexpr float kTapDistance = 8.0f;

    WindowInput();

    // One event of a window that shows its picture as `view` says; the pointer's places, the
    // drag's included, are taken in the picture's pixels.
    void Handle(const SDL_Event& event, const Letterbox& view);
    void Write(double now, input::ElementStates& states) override;

    bool isDragging() const { return _dragging; }
    engine::Vector2 stick() const;
    // The place of a tap since the last call, once; none when there was none.
    std::optional<engine::Vector2> TakeTap();
    // Presses `key` for the next frame, as if it had been typed.
    void PressKey(int key) override;
    // Whether Ctrl+Q was pressed: it ends the run, as it does in the terminal.
    bool quitRequested() const { return _quitRequested; }

private:
    void BeginDrag(engine::Vector2 at);
    void EndDrag();
    int KeyOf(int scancode) const;

    std::array<std::int16_t, 512> _keyOfScancode{};
    int _enterKey = -1;
    int _backspaceKey = -1;
    std::array<std::uint8_t, input::kKeyCount> _held{};
    std::array<std::uint8_t, input::kKeyCount> _pressedSinceLastFrame{};
    bool _dragging = false;
    engine::Vector2 _dragStart{0.0f};
    engine::Vector2 _dragNow{0.0f};
    std::optional<engine::Vector2> _tap;
    std::string _typed;
    bool _quitRequested = false;
};

}  // namespace render
