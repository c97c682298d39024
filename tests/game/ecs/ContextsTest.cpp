/*
 * Exercises the root that owns the four entity contexts, together with the two things built on the
 * game context: the index that finds an entity by leader id, and the cleanup that destroys flagged
 * entities. The index has to follow each add, replace, remove and destroy, and refuse a key
 * already taken. Reset must empty the contexts while groups, matchers and the index stay usable,
 * even when an entity is still held. Every fixture test owns a separate Contexts, so none of them
 * touches the shared instance.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/ecs/Contexts.h"
#include "game/ecs/GameCleanupSystems.h"
#include "platform/ecs/EcsError.h"
#include "platform/ecs/EntityLink.h"

namespace crowd {
namespace {

class ContextsTest : public ::testing::Test {
protected:
    Contexts contexts;
    // A reference into contexts, which therefore has to be declared before it.
    GameContext& game = contexts.game();
};

TEST(SharedContextsTest, IsOneRootForTheProcess) {
    EXPECT_EQ(&Contexts::sharedInstance(), &Contexts::sharedInstance());
}

TEST_F(ContextsTest, ListsItsFourContextsInOrder) {
    const auto all = contexts.allContexts();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0], &contexts.actions());
    EXPECT_EQ(all[1], &contexts.commands());
    EXPECT_EQ(all[2], &contexts.game());
    EXPECT_EQ(all[3], &contexts.input());
    EXPECT_EQ(all[0]->ToString(), "Actions");
    EXPECT_EQ(all[1]->ToString(), "Commands");
    EXPECT_EQ(all[3]->ToString(), "Input");
    // Neither number can be negative, so a sum of 0 means that both contexts are without
    // components.
    EXPECT_EQ(contexts.actions().totalComponents() + contexts.commands().totalComponents(), 0);
    EXPECT_EQ(contexts.actions().count() + contexts.commands().count(), 0);
}

TEST_F(ContextsTest, TheLeaderIdIndexFollowsItsKeys) {
    GameEntity* leader = game.CreateEntity();
    leader->AddLeaderId(7);
    EXPECT_EQ(GetEntityWithLeaderId(game, 7), leader);
    EXPECT_EQ(GetEntityWithLeaderId(game, 8), nullptr);

    // A replace must move the key: 7 stops finding the entity and 8 starts to.
    leader->ReplaceLeaderId(8);
    EXPECT_EQ(GetEntityWithLeaderId(game, 7), nullptr);
    EXPECT_EQ(GetEntityWithLeaderId(game, 8), leader);

    leader->RemoveLeaderId();
    EXPECT_EQ(GetEntityWithLeaderId(game, 8), nullptr);

    leader->AddLeaderId(9);
    // Destroying without removing the component first must release key 9 as well, or the index
    // would hand out a dead entity.
    leader->Destroy();
    EXPECT_EQ(GetEntityWithLeaderId(game, 9), nullptr);
}

// A key that another leader holds is refused before anything changes.
TEST_F(ContextsTest, ATakenLeaderIdIsRefusedAndTheEntityKeepsItsState) {
    GameEntity* first = game.CreateEntity();
    GameEntity* second = game.CreateEntity();
    first->AddLeaderId(7);

    EXPECT_THROW(second->AddLeaderId(7), ecs::EcsError);
    EXPECT_FALSE(second->hasLeaderId());

    second->AddLeaderId(8);
    // The refused replace must leave both sides as they were: second still holds 8, and the index
    // still maps 7 to first and 8 to second.
    EXPECT_THROW(second->ReplaceLeaderId(7), ecs::EcsError);
    EXPECT_EQ(second->leaderId()->Id, 8);
    EXPECT_EQ(GetEntityWithLeaderId(game, 7), first);
    EXPECT_EQ(GetEntityWithLeaderId(game, 8), second);
}

TEST_F(ContextsTest, CleanupDestroysEveryEntityFlaggedDestroyed) {
    GameCleanupSystems cleanup(contexts);
    GameEntity* kept = game.CreateEntity();
    // Destroying an entity takes it out of the group being cleaned up. With several flagged at
    // once, a loop upset by that would leave one behind.
    GameEntity* flagged[] = {game.CreateEntity(), game.CreateEntity(), game.CreateEntity()};
    for (GameEntity* entity : flagged) {
        entity->AddPosition({0, 0, 0});
        entity->isDestroyed(true);
    }

    cleanup.Cleanup();

    // The pointers are still read after the destroy; isEnabled is what tells a destroyed entity
    // from a live one.
    for (GameEntity* entity : flagged)
        EXPECT_FALSE(entity->isEnabled());
    EXPECT_TRUE(kept->isEnabled());
    EXPECT_EQ(game.GetGroup(GameMatcher::Destroyed()).count(), 0);
    EXPECT_EQ(game.count(), 1);

    // A second run with an empty group must change nothing.
    cleanup.Cleanup();
    EXPECT_EQ(game.count(), 1);
}

TEST_F(ContextsTest, ResetEmptiesTheContextsAndKeepsGroupsMatchersAndTheIndex) {
    const ecs::Matcher* matcher = &GameMatcher::Position();
    // The group's address is kept to prove below that Reset empties this same group and does not
    // make a new one; systems hold such references for a long time.
    auto* positions = &game.GetGroup(*matcher);
    game.CreateEntity()->AddPosition({0, 0, 0});
    game.CreateEntity()->AddLeaderId(3);
    contexts.input().SetVerticalAxis(1);
    contexts.actions().CreateEntity();

    contexts.Reset();

    for (ecs::ContextBase* context : contexts.allContexts())
        EXPECT_EQ(context->count(), 0) << context->ToString();
    EXPECT_EQ(positions->count(), 0);
    EXPECT_EQ(&GameMatcher::Position(), matcher);
    EXPECT_EQ(&game.GetGroup(GameMatcher::Position()), positions);
    EXPECT_EQ(GetEntityWithLeaderId(game, 3), nullptr);

    // Numbering starts again at 0, and key 3, held before the reset, can be taken again and found.
    GameEntity* next = game.CreateEntity();
    EXPECT_EQ(next->creationIndex(), 0);
    next->AddLeaderId(3);
    EXPECT_EQ(GetEntityWithLeaderId(game, 3), next);
    EXPECT_EQ(contexts.input().CreateEntity()->creationIndex(), 0);
}

// An entity still held by an owner makes its context report an error, but every context is reset
// first; the first error is the one raised.
TEST_F(ContextsTest, ResetReachesEveryContextBeforeReportingAHeldEntity) {
    // Two contexts get a held entity, so that the test can tell which error is raised and that the
    // reset went past the first one.
    ecs::EntityLink heldAction;
    ecs::EntityLink heldGameEntity;
    heldAction.Link(*contexts.actions().CreateEntity());
    heldGameEntity.Link(*game.CreateEntity());
    contexts.input().SetHorizontalAxis(1);

    try {
        contexts.Reset();
        // ADD_FAILURE lets the test continue, so the checks and the unlinking below still run.
        ADD_FAILURE() << "the reset reported no held entity";
    } catch (const ecs::EcsError& error) {
        // Actions stands before Game in the list of contexts, so its error is the first.
        EXPECT_NE(error.message().find("Actions"), std::string::npos) << error.message();
    }

    for (ecs::ContextBase* context : contexts.allContexts())
        EXPECT_EQ(context->count(), 0) << context->ToString();
    EXPECT_EQ(game.CreateEntity()->creationIndex(), 0);
    // The links outlast the reset, and letting go of their entities afterwards must still work.
    heldAction.Unlink();
    heldGameEntity.Unlink();
}

}  // namespace
}  // namespace crowd
