/*
 * Smooths stick input into an arrow's rotation: each accepted signal joins a short sliding window,
 * and the arrow is turned to the window's sum.
 */
#include "game/gameplay/scripts/DirTest.h"

#include <stdexcept>

#include "game/shell/signals/Signals.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/UserInterface.h"
#include "platform/signals/SignalBus.h"

namespace crowd {

void DirTest::Start() {
    if (!_signalBus)
        throw std::logic_error("DirTest on \"" + sceneObject().name() + "\" was not injected");
    if (_arrow == nullptr)
        throw std::logic_error("DirTest on \"" + sceneObject().name() + "\" has no arrow");
    _signalBus->Subscribe(this, &DirTest::OnAxis);
    _subscribed = true;
}

void DirTest::OnDestroy() {
    // The flag is set at the very end of Start, so a start that threw leaves nothing to
    // unsubscribe and possibly no bus.
    if (_subscribed)
        _signalBus->Unsubscribe(this, &DirTest::OnAxis);
    _subscribed = false;
}

void DirTest::OnAxis(const AxisSignal& signal) {
    if (signal.v == 0.0f)
        return;
    _dir = engine::Vector3(signal.h, signal.v, _dir.z);
    _lastPos.push_back(_dir);
    if (_lastPos.size() > kKeptDirections)
        _lastPos.pop_front();
    // No division by the count is needed, as normalizing drops the length: (1, 1) and (-1, 1) sum
    // to (0, 2), which points straight up.
    engine::Vector3 sum(0.0f);
    for (const engine::Vector3& direction : _lastPos)
        sum += direction;
    // The arrow's up axis turns onto the average direction.
    _arrow->transform().rotation(engine::FromToRotation(engine::kUp, engine::Normalize(sum)));
}

}  // namespace crowd
