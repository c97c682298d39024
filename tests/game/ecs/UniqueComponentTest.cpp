/*
 * Checks components that at most one entity of a context may carry, such as the start flag, the
 * arrow rotation and the two input axes. The context itself offers the calls: Replace creates the
 * entity when there is none and updates it afterwards, Set creates it and throws if it already
 * exists, and Remove destroys the whole entity. Entity counts, taken over a context or over both,
 * show that no call leaves a stray entity behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/ecs/Contexts.h"
#include "platform/ecs/EcsError.h"

namespace crowd {
namespace {

class UniqueComponentTest : public ::testing::Test {
protected:
    Contexts contexts;
    GameContext& game = contexts.game();
    InputContext& input = contexts.input();
};

TEST_F(UniqueComponentTest, TheStartGameFlagLivesOnOneEntity) {
    // Clearing a flag that was never set must not create an entity just to hold false.
    game.isStartGame(false);
    EXPECT_EQ(game.count(), 0);

    game.isStartGame(true);
    game.isStartGame(true);
    EXPECT_EQ(game.count(), 1);
    GameEntity* started = game.startGameEntity();
    ASSERT_NE(started, nullptr);
    EXPECT_TRUE(started->isStartGame());

    game.isStartGame(false);
    EXPECT_FALSE(game.isStartGame());
    // The flag is the entity's existence, so clearing it destroys the entity; the old pointer is
    // used only to see that it is disabled.
    EXPECT_FALSE(started->isEnabled());
}

TEST_F(UniqueComponentTest, ReplacingCreatesTheEntityOnceAndThenUpdatesIt) {
    const engine::Quaternion turned = engine::Euler(0, 90, 0);
    game.ReplaceArrowRotation(engine::kIdentity);
    GameEntity* arrow = game.arrowRotationEntity();
    ASSERT_NE(arrow, nullptr);

    game.ReplaceArrowRotation(turned);

    EXPECT_EQ(game.arrowRotationEntity(), arrow);
    EXPECT_EQ(game.arrowRotation()->Value, turned);
    EXPECT_EQ(game.count(), 1);
}

TEST_F(UniqueComponentTest, ReplacingAnAxisKeepsItsEntityAndRecyclesTheRecord) {
    input.ReplaceVerticalAxis(0.5f);
    ASSERT_TRUE(input.hasVerticalAxis());
    EXPECT_EQ(input.verticalAxis()->Value, 0.5f);
    InputEntity* vertical = input.verticalAxisEntity();
    const VerticalAxisComponent* previous = input.verticalAxis();

    input.ReplaceVerticalAxis(-1.0f);
    EXPECT_EQ(input.verticalAxisEntity(), vertical);
    EXPECT_EQ(input.verticalAxis()->Value, -1.0f);
    // The record that held 0.5 now waits in the pool, while a second one holds -1.
    EXPECT_EQ(input.GetComponentPool(InputComponentsLookup::VerticalAxis).size(), 1u);

    // The third value is written into the pooled record: 0.5 went into record A, -1 into record B,
    // and 0.25 goes into A again, so the address equals previous. Two replacements are needed,
    // because A is still in use while B is being filled.
    input.ReplaceVerticalAxis(0.25f);
    EXPECT_EQ(input.verticalAxis(), previous);
}

// Each axis has an entity of its own, so both can be set in one context without the second call
// being refused.
TEST_F(UniqueComponentTest, TheAxesLiveOnTwoEntities) {
    input.SetVerticalAxis(0);
    input.SetHorizontalAxis(0);
    EXPECT_EQ(input.count(), 2);
    EXPECT_NE(input.verticalAxisEntity(), input.horizontalAxisEntity());
}

// One refused call: set is run twice on the same contexts, and the second run has to throw an
// error with exactly this message and hint.
struct SecondSetCase {
    std::string component;
    std::function<void(Contexts&)> set;
    std::string message;
    std::string hint;
};

TEST(UniqueComponentErrorTest, ASecondSetIsRefusedWithItsOwnText) {
    const SecondSetCase cases[] = {
        {"ArrowRotation", [](Contexts& c) { c.game().SetArrowRotation(engine::kIdentity); },
         "Could not set ArrowRotation!\nGame already has an entity with "
         "ECS.MiniMap.Components.ArrowRotationComponent!",
         "You should check if the context already has a arrowRotationEntity before setting it or use "
         "context.ReplaceArrowRotation()."},
        {"HorizontalAxis", [](Contexts& c) { c.input().SetHorizontalAxis(0); },
         "Could not set HorizontalAxis!\nInput already has an entity with HorizontalAxisComponent!",
         "You should check if the context already has a horizontalAxisEntity before setting it or use "
         "context.ReplaceHorizontalAxis()."},
        {"VerticalAxis", [](Contexts& c) { c.input().SetVerticalAxis(0); },
         "Could not set VerticalAxis!\nInput already has an entity with VerticalAxisComponent!",
         "You should check if the context already has a verticalAxisEntity before setting it or use "
         "context.ReplaceVerticalAxis()."},
    };
    for (const SecondSetCase& second : cases) {
        SCOPED_TRACE(second.component);
        // New contexts for each case, so the first set always finds no entity from an earlier one.
        Contexts fresh;
        second.set(fresh);
        // Counted over both contexts, since a case may touch either; the refused call must leave
        // this number as it was.
        const int entities = fresh.game().count() + fresh.input().count();
        try {
            second.set(fresh);
            // Reached only if nothing was thrown. It records a failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "the second set was accepted";
        } catch (const ecs::EcsError& error) {
            EXPECT_EQ(error.message(), second.message);
            EXPECT_EQ(error.hint(), second.hint);
        }
        EXPECT_EQ(fresh.game().count() + fresh.input().count(), entities);
    }
}

TEST_F(UniqueComponentTest, RemovingDestroysTheEntityWithItsListeners) {
    struct Listener : IArrowRotationListener {
        void OnArrowRotation(GameEntity*, const engine::Quaternion&) override {}
    } listener;
    GameEntity* arrow = game.SetArrowRotation(engine::kIdentity);
    // Puts a second component on the arrow's entity, which shows that removing the rotation takes
    // down the whole entity and not just that one component.
    arrow->AddArrowRotationListener(&listener);

    game.RemoveArrowRotation();

    EXPECT_FALSE(arrow->isEnabled());
    EXPECT_FALSE(arrow->hasArrowRotationListener());
    EXPECT_FALSE(game.hasArrowRotation());
}

// Reading a unique component that does not exist gives none, and removing it does nothing.
TEST_F(UniqueComponentTest, AnAbsentUniqueComponentReadsAsNoneAndRemovesAsNothing) {
    EXPECT_EQ(game.arrowRotationEntity(), nullptr);
    EXPECT_EQ(game.arrowRotation(), nullptr);
    EXPECT_EQ(input.horizontalAxis(), nullptr);
    EXPECT_NO_THROW(game.RemoveArrowRotation());
    EXPECT_NO_THROW(input.RemoveHorizontalAxis());
    EXPECT_NO_THROW(input.RemoveVerticalAxis());
    // Neither the lookups nor the removals may create an entity on the way.
    EXPECT_EQ(game.count() + input.count(), 0);
}

}  // namespace
}  // namespace crowd
