#pragma once

#include <memory>
#include <tuple>

#include "platform/engine/Component.h"

namespace signals {
class SignalBus;
}

namespace crowd {

class Contexts;

// A test script for a button or an editor hook: restarts the match the way the game does.
class ResetGameTester final : public engine::Component {
public:
    static auto Injections() { return std::tuple(&ResetGameTester::_contexts, &ResetGameTester::_signalBus); }

    // Makes a `ResetGame` entity, then fires `ResetGameSignal`. Raises std::logic_error when the
    // script was not injected.
    void ResetGame();

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<signals::SignalBus> _signalBus;
};

}  // namespace crowd
