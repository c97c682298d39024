#pragma once

#include <array>
#include <cstddef>

#include "platform/engine/Math.h"
#include "platform/input/CustomController.h"
#include "platform/input/Player.h"
#include "platform/input/TouchScreen.h"

namespace crowd {

// A swipe reader for one finger: reports the direction of the recent movement (a unit vector once
// the last QueueCount movements add up to something diagonal, else the raw pixel movement of the
// frame) through the axes of the player's custom controller 0. Nothing in the game makes one.
class CustomTouchController {
public:
    static constexpr std::size_t QueueCount = 25;

    CustomTouchController(input::Player& player, const input::TouchScreen& touches);
    CustomTouchController(const CustomTouchController&) = delete;
    CustomTouchController& operator=(const CustomTouchController&) = delete;
    ~CustomTouchController();

    void Tick();
    // The custom controller's axis-update callback: axis id 3 is vertical, 2 horizontal.
    float OnAxisUpdate(int index) const;

private:
    void Hold(engine::Vector2 position);
    void Enqueue(const engine::Vector3& movement);

    const input::TouchScreen& _touches;
    input::CustomController& _customController;
    engine::Vector2 _lastTouchPos{};
    float _horizontal = 0.0f;
    float _vertical = 0.0f;
    bool _isDown = false;
    // The last QueueCount movements, oldest first from _lastPosStart; it is never emptied, so a new
    // swipe starts with the movements of the previous one.
    std::array<engine::Vector3, QueueCount> _lastPos{};
    std::size_t _lastPosStart = 0;
    std::size_t _lastPosCount = 0;
};

}  // namespace crowd
