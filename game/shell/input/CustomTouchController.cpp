/*
 * Tick follows the touch count, Hold turns finger movement into a direction, and the axis callback
 * hands out the stored result.
 */
#include "game/shell/input/CustomTouchController.h"

#include <cmath>

namespace crowd {
namespace {

constexpr int kVerticalAxisId = 3;
constexpr int kHorizontalAxisId = 2;
constexpr float kMinimumSum = 0.0001f;

}  // namespace

CustomTouchController::CustomTouchController(input::Player& player, const input::TouchScreen& touches)
    : _touches(touches), _customController(player.GetCustomController(0)) {
    // The callback captures `this`, so the destructor must clear it before the object goes.
    _customController.SetAxisUpdateCallback([this](int index) { return OnAxisUpdate(index); });
}

CustomTouchController::~CustomTouchController() {
    _customController.SetAxisUpdateCallback(nullptr);
}

void CustomTouchController::Tick() {
    const int touchCount = _touches.TouchCount();
    if (touchCount == 1) {
        if (!_isDown) {
            // Starting from the current position makes the first movement of a touch zero instead
            // of a jump from where the last touch ended.
            _lastTouchPos = _touches.TouchPosition(0);
            _isDown = true;
        }
        Hold(_touches.TouchPosition(0));
    } else if (touchCount == 0 && _isDown) {
        _horizontal = 0.0f;
        _vertical = 0.0f;
        _isDown = false;
    }
}

void CustomTouchController::Hold(engine::Vector2 position) {
    const engine::Vector2 movement = position - _lastTouchPos;
    _horizontal = movement.x;
    _vertical = movement.y;
    Enqueue(engine::Vector3(movement.x, movement.y, 0.0f));
    engine::Vector3 sum{};
    for (std::size_t i = 0; i < _lastPosCount; ++i)
        sum += _lastPos[(_lastPosStart + i) % QueueCount];
    // Both sums must be large enough: (30, 40) becomes (0.6, 0.8), while (30, 0) leaves the
    // frame's raw movement in place.
    if (std::fabs(sum.x) > kMinimumSum && std::fabs(sum.y) >= kMinimumSum) {
        const engine::Vector3 direction = engine::Normalize(sum);
        _horizontal = direction.x;
        _vertical = direction.y;
    }
    _lastTouchPos = position;
}

void CustomTouchController::Enqueue(const engine::Vector3& movement) {
    if (_lastPosCount < QueueCount) {
        _lastPos[(_lastPosStart + _lastPosCount++) % QueueCount] = movement;
        return;
    }
    _lastPos[_lastPosStart] = movement;  // the oldest goes
    // In a full ring the new entry took the oldest slot, so the start moves on: from 24 it wraps
    // to 0, and slot 24 is now the newest.
    _lastPosStart = (_lastPosStart + 1) % QueueCount;
}

float CustomTouchController::OnAxisUpdate(int index) const {
    const int id = _customController.GetAxis(index).id;
    if (id == kVerticalAxisId)
        return _vertical;
    if (id == kHorizontalAxisId)
        return _horizontal;
    return 0.0f;
}

}  // namespace crowd
