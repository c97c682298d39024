#pragma once

#include <memory>
#include <tuple>

#include "platform/engine/Component.h"

namespace crowd {

class Contexts;

// A scene script of the utility library that places animals. It is empty: it takes the contexts
// from the scene's container and does nothing with them.
class AnimalSpawner final : public engine::Component {
public:
    static auto Injections() { return std::tuple(&AnimalSpawner::_contexts); }

private:
    std::shared_ptr<Contexts> _contexts;
};

}  // namespace crowd
