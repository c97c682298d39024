/*
 * Reports a broken contract on the standard error, then aborts the process.
 */
#include "platform/contracts/Contract.h"

#include <cstdio>
#include <cstdlib>

namespace contracts {

void Fail(Broken rule, const char* condition, const char* why, const char* file, int line) noexcept {
    const char* kind = rule == Broken::OwnRule ? "broken rule" : "misuse";
    std::fprintf(stderr, "%s:%d: %s: %s: %s\n", file, line, kind, condition, why);
    // std::abort need not flush open streams.
    std::fflush(stderr);
    std::abort();
}

}  // namespace contracts
