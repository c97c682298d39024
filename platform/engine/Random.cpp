#include "platform/engine/Random.h"

#include <chrono>

namespace engine {
namespace {

std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// splitmix64 spreads one seed over the whole state, so that nearby seeds give unrelated sequences
// and no seed gives the all-zero state.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint32_t kFloatBits = 24;
constexpr float kFloatSteps = float((1u << kFloatBits) - 1u);

}  // namespace

Random::Random(std::uint64_t seed) {
    Seed(seed);
}

Random& Random::instance() {
    static Random generator(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

void Random::Seed(std::uint64_t seed) {
    const std::uint64_t a = SplitMix64(seed);
    const std::uint64_t b = SplitMix64(seed);
    _state = {{static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
               static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)}};
}

std::uint32_t Random::NextUInt() {
    auto& s = _state.s;
    const std::uint32_t result = RotateLeft(s[1] * 5u, 7) * 9u;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

float Random::value() {
    return float(NextUInt() >> (32 - kFloatBits)) / kFloatSteps;
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    const auto span = std::uint64_t(std::int64_t{max} - std::int64_t{min});
    // Lemire's multiply-and-reject: unbiased without a division in the common case.
    std::uint64_t product = std::uint64_t{NextUInt()} * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        const auto threshold = static_cast<std::uint32_t>((std::uint64_t{1} << 32) % span);
        while (low < threshold) {
            product = std::uint64_t{NextUInt()} * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(std::int64_t{min} + std::int64_t(product >> 32));
}

float Random::SignedUnit() {
    return value() * 2.0f - 1.0f;
}

// The coordinates are drawn in braces, which fixes their order (x, y, z) whatever the compiler: in a
// call's parentheses the order is the compiler's, and a seed would play otherwise elsewhere.
Vector3 Random::insideUnitSphere() {
    while (true) {
        const Vector3 p{SignedUnit(), SignedUnit(), SignedUnit()};
        if (glm::dot(p, p) <= 1.0f)
            return p;
    }
}

Vector2 Random::insideUnitCircle() {
    while (true) {
        const Vector2 p{SignedUnit(), SignedUnit()};
        if (glm::dot(p, p) <= 1.0f)
            return p;
    }
}

}  // namespace engine
