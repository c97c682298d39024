#pragma once

#include <cstdint>

namespace engine {

// Counts, for the whole process, the times a canvas, a text label, an input field, a button or a
// key-hint label started or stopped being active and enabled. A reader of the screens that remembers the
// count knows without walking them whether anything has joined or left what they show since it last looked.
class ShownPartChanges {
public:
    static std::uint64_t count() { return _count; }
    static void Note() { ++_count; }

private:
    static inline std::uint64_t _count = 0;
};

}  // namespace engine
