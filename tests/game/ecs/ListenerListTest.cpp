/*
 * Checks how an entity keeps its FollowersCounter listeners: one component holds a shared list of
 * listener pointers, and registering or removing a listener replaces the component's record around
 * that list. A group watching the component sees such a replacement as one removal and one
 * addition. The fixture gives every test its own contexts, one entity and two listeners with empty
 * callbacks, as only their addresses matter. A test that counts reports creates its Reports after
 * the steps that should not be counted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/ecs/Contexts.h"
#include "platform/ecs/EcsError.h"
#include "tests/game/ecs/EcsTestSupport.h"

namespace crowd {
namespace {

using test_support::Reports;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Listener : IFollowersCounterListener {
    void OnFollowersCounter(GameEntity*, int) override {}
};

class ListenerListTest : public ::testing::Test {
protected:
    // Looks the component up again on every call, because a registration swaps the record. It
    // dereferences without a check, so the entity must have the component at that moment.
    std::vector<IFollowersCounterListener*>& list() { return *entity->followersCounterListener()->value; }

    // Stands first because game and entity are initialised from it, in declaration order.
    Contexts contexts;
    GameContext& game = contexts.game();
    GameEntity* entity = game.CreateEntity();
    Listener first;
    Listener second;
};

TEST_F(ListenerListTest, TheFirstListenerAddsTheComponentWithANewList) {
    Reports lists(game, GameMatcher::FollowersCounterListener());
    entity->AddFollowersCounterListener(&first);
    EXPECT_TRUE(entity->hasFollowersCounterListener());
    EXPECT_THAT(list(), ElementsAre(&first));
    EXPECT_EQ(lists.added(), 1);
    EXPECT_EQ(lists.removed(), 0);
}

TEST_F(ListenerListTest, EveryRegistrationKeepsTheListInAFreshRecord) {
    entity->AddFollowersCounterListener(&first);
    const FollowersCounterListenerComponent* firstRecord = entity->followersCounterListener();
    const auto* firstList = firstRecord->value.get();

    entity->AddFollowersCounterListener(&second);

    // The old record is compared by address only; after the second registration it no longer
    // belongs to the entity and must not be read.
    EXPECT_NE(entity->followersCounterListener(), firstRecord);
    EXPECT_EQ(entity->followersCounterListener()->value.get(), firstList);
    EXPECT_THAT(list(), ElementsAre(&first, &second));
}

TEST_F(ListenerListTest, ADuplicateStandsTwiceAndGoesOneAtATime) {
    entity->AddFollowersCounterListener(&first);
    entity->AddFollowersCounterListener(&first);
    EXPECT_THAT(list(), ElementsAre(&first, &first));

    // One removal takes out one entry, so two registrations of the same listener need two
    // removals.
    entity->RemoveFollowersCounterListener(&first);
    EXPECT_THAT(list(), ElementsAre(&first));
}

TEST_F(ListenerListTest, RemovingAnUnknownListenerStillReportsAReplacement) {
    entity->AddFollowersCounterListener(&first);
    Reports lists(game, GameMatcher::FollowersCounterListener());

    entity->RemoveFollowersCounterListener(&second);

    EXPECT_THAT(list(), ElementsAre(&first));
    EXPECT_EQ(lists.removed(), 1);
    EXPECT_EQ(lists.added(), 1);
}

TEST_F(ListenerListTest, RemovingTheLastListenerRemovesTheComponentAndItsList) {
    entity->AddFollowersCounterListener(&first);
    // This copy shares ownership of the first list and keeps it alive. Without it the new list
    // could be allocated at the same address, and the comparison below would prove nothing.
    const auto emptied = entity->followersCounterListener()->value;
    Reports lists(game, GameMatcher::FollowersCounterListener());

    entity->RemoveFollowersCounterListener(&first);
    EXPECT_FALSE(entity->hasFollowersCounterListener());
    EXPECT_EQ(lists.removed(), 1);
    EXPECT_EQ(lists.added(), 0);

    entity->AddFollowersCounterListener(&second);
    EXPECT_NE(entity->followersCounterListener()->value, emptied);
    EXPECT_THAT(list(), ElementsAre(&second));
}

TEST_F(ListenerListTest, AnEmptiedListCanStay) {
    entity->AddFollowersCounterListener(&first);
    Reports lists(game, GameMatcher::FollowersCounterListener());

    // With false the component survives its last listener, so the group reports a replacement and
    // not a plain removal.
    entity->RemoveFollowersCounterListener(&first, false);

    EXPECT_TRUE(entity->hasFollowersCounterListener());
    EXPECT_THAT(list(), IsEmpty());
    EXPECT_EQ(lists.removed(), 1);
    EXPECT_EQ(lists.added(), 1);
}

TEST_F(ListenerListTest, RemovingFromAnEntityWithoutAListDoesNothing) {
    Reports lists(game, GameMatcher::FollowersCounterListener());
    entity->RemoveFollowersCounterListener(&first);
    EXPECT_FALSE(entity->hasFollowersCounterListener());
    EXPECT_EQ(lists.added() + lists.removed(), 0);
}

TEST_F(ListenerListTest, ADestroyedEntityTakesNoListener) {
    entity->Destroy();
    EXPECT_THROW(entity->AddFollowersCounterListener(&first), ecs::EcsError);
    EXPECT_FALSE(entity->hasFollowersCounterListener());
}

}  // namespace
}  // namespace crowd
