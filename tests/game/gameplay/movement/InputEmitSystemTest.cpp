/*
 * Puts a hand-set stick behind the input service and checks how the system carries it into the
 * input context: `Initialize` creates both axes at 0, and each pass then overwrites their values.
 */
#include <gtest/gtest.h>

#include "game/gameplay/movement/InputEmitSystem.h"
#include "platform/ecs/EcsError.h"
#include "tests/game/gameplay/movement/MovementTestSupport.h"
#include "tests/game/shell/input/IdleInputService.h"

namespace crowd {
namespace {

// A stick set by hand; no button is ever down.
class StickInputService final : public test_support::IdleInputService {
public:
    float VerticalAxis() const override { return vertical; }
    float HorizontalAxis() const override { return horizontal; }

    // The test changes these between passes, and the next pass has to pick up the new values.
    float vertical = 0.0f;
    float horizontal = 0.0f;
};

TEST(InputEmitSystemTest, TheAxesAreMadeAtRestOnceAndFollowTheStickEveryPass) {
    Contexts contexts;
    StickInputService stick;
    InputEmitSystem emit(contexts, stick);
    InputContext& input = contexts.input();

    emit.Initialize();
    ASSERT_TRUE(input.hasVerticalAxis());
    ASSERT_TRUE(input.hasHorizontalAxis());
    EXPECT_EQ(input.verticalAxis()->Value, 0.0f);
    EXPECT_EQ(input.horizontalAxis()->Value, 0.0f);
    // Kept to prove by pointer that the pass reuses the entity and does not make a new one.
    InputEntity* verticalEntity = input.verticalAxisEntity();

    stick.vertical = 0.25f;
    stick.horizontal = -1.0f;
    test_support::RunPass({&emit});
    EXPECT_EQ(input.verticalAxis()->Value, 0.25f);
    EXPECT_EQ(input.horizontalAxis()->Value, -1.0f);
    EXPECT_EQ(input.verticalAxisEntity(), verticalEntity) << "replaced on the same entity";
    // One entity for each axis, and the pass has added none.
    EXPECT_EQ(input.count(), 2);

    // `Initialize` may run only once per context.
    EXPECT_THROW(emit.Initialize(), ecs::EcsError) << "a second entity for a unique axis";
}

}  // namespace
}  // namespace crowd
