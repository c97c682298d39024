#pragma once

#include <cstddef>
#include <cstdint>

// Counts heap allocations made through operator new. A benchmark executable that includes this
// header in exactly one source file defines CROWD_COUNT_ALLOCATIONS first there, which replaces the
// global operator new with a counting one.
namespace bench {

inline std::uint64_t& AllocationCount() {
    static std::uint64_t count = 0;
    return count;
}

}  // namespace bench

#ifdef CROWD_COUNT_ALLOCATIONS
#include <cstdlib>
#include <new>

// g++ sees malloc inside the replacement new and free inside the replacement delete, and would
// warn about the pairing that is exactly what replacing both means.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    ++bench::AllocationCount();
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif
