#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/Math.h"

namespace engine {

// The engine's pseudo-random generator (xoshiro128**) with its own distributions, so that a seed
// gives the same numbers on every standard library. Not thread-safe: the game draws on the main
// thread only.
class Random {
public:
    struct State {
        std::array<std::uint32_t, 4> s;
        friend bool operator==(const State&, const State&) = default;
    };

    explicit Random(std::uint64_t seed);

    // The process-wide generator, seeded from the clock at first use unless `Seed` is called.
    static Random& instance();

    void Seed(std::uint64_t seed);
    State state() const { return _state; }
    void state(const State& state) { _state = state; }

    // Uniform in [0, 1], both ends included.
    float value();
    // Uniform in [min, max], both ends included (the bounds may come in either order).
    float Range(float min, float max);
    // Uniform in [min, max); `min` when the interval is empty (max <= min).
    int Range(int min, int max);
    // Uniform inside the sphere (or circle) of radius 1.
    Vector3 insideUnitSphere();
    Vector2 insideUnitCircle();

    std::uint32_t NextUInt();

private:
    // Uniform in [-1, 1].
    float SignedUnit();

    State _state;
};

}  // namespace engine
