/*
 * Forwards each draw to the engine's one shared generator, so other users of that generator shift
 * the sequence seen here, and two instances of this class draw from the same stream.
 */
#include "game/shell/services/DefaultRandomService.h"

#include "platform/engine/Random.h"

namespace crowd {

float DefaultRandomService::Range(float from, float toExclusive) {
    return engine::Random::instance().Range(from, toExclusive);
}

int DefaultRandomService::Range(int from, int toExclusive) {
    return engine::Random::instance().Range(from, toExclusive);
}

engine::Vector3 DefaultRandomService::InsideUnitSphere() {
    return engine::Random::instance().insideUnitSphere();
}

engine::Vector2 DefaultRandomService::InsideUnitCircle() {
    return engine::Random::instance().insideUnitCircle();
}

}  // namespace crowd
