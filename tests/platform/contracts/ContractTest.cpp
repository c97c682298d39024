#include "platform/contracts/Contract.h"

#include <gtest/gtest.h>

namespace contracts {
namespace {

// A broken rule stops the program with a line that names whose rule it was; a kept one costs
// nothing more than its condition.
TEST(ContractTest, ABrokenRuleStopsWithItsKindAndReason) {
    if (!kEnabled)
        GTEST_SKIP() << "contracts are compiled out in this build";
    const int slot = 7;
    CROWD_ASSERT(slot == 7, "kept");
    CROWD_CHECK(slot == 7, "kept");
    EXPECT_DEATH(CROWD_ASSERT(slot < 4, "a slot of the table"), "broken rule: slot < 4: a slot of the table");
    EXPECT_DEATH(CROWD_CHECK(slot < 4, "a slot of the table"), "misuse: slot < 4: a slot of the table");
}

TEST(ContractTest, CompiledOutConditionsAreNotEvaluated) {
    int evaluated = 0;
    CROWD_CHECK(++evaluated > 0, "counts its evaluations");
    EXPECT_EQ(evaluated, kEnabled ? 1 : 0);
}

}  // namespace
}  // namespace contracts
