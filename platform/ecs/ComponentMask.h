/*
 * Keeps a fixed set of 128 bits in two 64-bit words, so comparing two sets takes a few bit
 * operations and no allocation. Nothing here checks an index: callers must keep it from 0 to 127.
 */
#pragma once

#include <array>
#include <cstdint>

namespace ecs {

// The set of occupied component slots of an entity, or the slots a matcher asks for.
class ComponentMask {
public:
    static constexpr int kCapacity = 128;

    void set(int index) { _words[word(index)] |= bit(index); }
    void reset(int index) { _words[word(index)] &= ~bit(index); }
    bool test(int index) const { return (_words[word(index)] & bit(index)) != 0; }
    bool none() const { return (_words[0] | _words[1]) == 0; }

    // An empty `other` is contained in every mask.
    bool containsAll(const ComponentMask& other) const {
        return (_words[0] & other._words[0]) == other._words[0] &&
               (_words[1] & other._words[1]) == other._words[1];
    }
    bool intersects(const ComponentMask& other) const {
        return ((_words[0] & other._words[0]) | (_words[1] & other._words[1])) != 0;
    }

    friend bool operator==(const ComponentMask&, const ComponentMask&) = default;

private:
    // Index 70 lands in word 1 (70 >> 6) at bit 6 (70 & 63).
    static int word(int index) { return index >> 6; }
    static std::uint64_t bit(int index) { return std::uint64_t{1} << (index & 63); }

    std::array<std::uint64_t, 2> _words{};
};

}  // namespace ecs
