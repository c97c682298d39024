#pragma once

#include <deque>
#include <memory>
#include <tuple>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class RectTransform;
}
namespace signals {
class SignalBus;
}

namespace crowd {

class Contexts;
struct AxisSignal;

// A test script: points `arrow` along the average of the last ten stick directions that come in
// as `AxisSignal`s with a vertical part. It listens from its start until it is destroyed.
class DirTest final : public engine::Component {
public:
    static constexpr std::size_t kKeptDirections = 10;

    static auto Injections() { return std::tuple(&DirTest::_contexts, &DirTest::_signalBus); }

    void arrow(engine::RectTransform* value) { _arrow = value; }

    void OnAxis(const AxisSignal& signal);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<signals::SignalBus> _signalBus;
    engine::RectTransform* _arrow = nullptr;
    engine::Vector3 _dir{0.0f};
    std::deque<engine::Vector3> _lastPos;
    bool _subscribed = false;
};

}  // namespace crowd
