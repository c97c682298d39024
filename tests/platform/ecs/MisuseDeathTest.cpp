#include <gtest/gtest.h>

#include "platform/contracts/Contract.h"
#include "tests/platform/ecs/TestContext.h"

namespace ecs::test_support {
namespace {

// Three entities with a value, for loops over their group and their context.
class MembershipLoopTest : public ::testing::Test {
protected:
    MembershipLoopTest() {
        for (int value = 0; value < 3; ++value)
            context.CreateEntity()->Add(kValue, value);
    }

    TestContext context;
};

// The misuse that would otherwise read freed or foreign memory stops at once where contracts are
// on: a loop over live members that changes them, and a slot beyond the context's table.
class MisuseDeathTest : public MembershipLoopTest {
protected:
    void SetUp() override {
        if (!contracts::kEnabled)
            GTEST_SKIP() << "contracts are compiled out in this build";
    }
};

TEST_F(MisuseDeathTest, AMemberLeavingWhileALoopWalksTheGroupStopsTheLoop) {
    auto& group = context.GetGroup(Of({kValue}));
    EXPECT_DEATH(
        {
            for (TestEntity* entity : group)
                entity->RemoveComponent(kValue);
        },
        "misuse: .*no member joins or leaves while a loop walks the live members");
}

TEST_F(MisuseDeathTest, AnEntityJoiningWhileALoopWalksTheContextStopsTheLoop) {
    EXPECT_DEATH(
        {
            for (TestEntity* entity : context.entities()) {
                static_cast<void>(entity);
                context.CreateEntity();
            }
        },
        "misuse: .*no member joins or leaves");
}

// Changes that keep the membership (a replace, a slot the matcher does not name) are no misuse.
TEST_F(MembershipLoopTest, ChangesThatKeepTheMembershipLeaveTheLoopGoing) {
    auto& group = context.GetGroup(Of({kValue}));
    int seen = 0;
    for (TestEntity* entity : group) {
        entity->Replace(kValue, 10);
        entity->Add(kOther, 1);
        ++seen;
    }
    EXPECT_EQ(seen, 3);
}

TEST_F(MisuseDeathTest, ASlotBeyondTheContextsTableIsABug) {
    TestEntity& entity = *context.CreateEntity();
    EXPECT_DEATH((void)entity.HasComponent(kTotal), "broken rule: .*a slot index names a slot");
    EXPECT_DEATH((void)entity.GetComponent(-1), "broken rule: .*a slot index names a slot");
    EXPECT_DEATH(entity.RemoveComponent(kTotal), "broken rule: .*a slot index names a slot");
}

}  // namespace
}  // namespace ecs::test_support
