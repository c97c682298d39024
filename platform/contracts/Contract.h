#pragma once

// Two kinds of rule the code checks while it runs, kept apart so that a failure says whose fault it
// is:
//   CROWD_ASSERT(condition, why)  a rule the project's own code keeps (a slot index inside its
//                                 table, a row listed once): false is a bug of the code that asserts.
//   CROWD_CHECK(condition, why)   a rule a caller must keep (no change of a group's members while a
//                                 loop walks them): false is a misuse by the caller.
// Where contracts are on (builds without NDEBUG: the debug and asan presets) a broken rule stops
// the program at once with one line naming the place, the rule and why; a broken rule is never an
// error to recover from. Elsewhere both compile to nothing and the condition is not evaluated.

#if defined(NDEBUG)
#define CROWD_CONTRACTS 0
#else
#define CROWD_CONTRACTS 1
#endif

namespace contracts {

inline constexpr bool kEnabled = CROWD_CONTRACTS != 0;

enum class Broken { OwnRule, CallersRule };

// Writes "<file>:<line>: <kind>: <condition>: <why>" to the standard error and aborts.
[[noreturn]] void Fail(Broken rule, const char* condition, const char* why, const char* file,
                       int line) noexcept;

}  // namespace contracts

#if CROWD_CONTRACTS
#define CROWD_CONTRACT_(rule, condition, why) \
    (static_cast<bool>(condition) ? void() : ::contracts::Fail(rule, #condition, why, __FILE__, __LINE__))
#else
// Unevaluated, so that what only a contract reads still counts as used.
#define CROWD_CONTRACT_(rule, condition, why) static_cast<void>(sizeof(static_cast<bool>(condition)))
#endif

#define CROWD_ASSERT(condition, why) CROWD_CONTRACT_(::contracts::Broken::OwnRule, condition, why)
#define CROWD_CHECK(condition, why) CROWD_CONTRACT_(::contracts::Broken::CallersRule, condition, why)
