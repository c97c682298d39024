/*
 * Checks which entities a Collector gathers as components are added, replaced and removed, and how
 * long it holds them. A collector is created on a context with one or more triggers, each a
 * matcher plus the events to watch. Entities are then changed directly and the collection is read
 * back. Retain counts show that collected entities stay reserved until the collection is cleared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ecs/Collector.h"
#include "tests/platform/ecs/TestContext.h"

namespace ecs::test_support {
namespace {

// Copies the range into a vector so that a comparison covers order and duplicates as well as
// membership.
std::vector<TestEntity*> Collected(const Collector<TestEntity>& collector) {
    const auto range = collector.collectedEntities();
    return {range.begin(), range.end()};
}

class CollectorTest : public ::testing::Test {
protected:
    TestContext context;
};

TEST_F(CollectorTest, CollectsEachEntityOnceInOrderAndHoldsIt) {
    auto collector = CreateCollector(context, {Of({kValue}).Added()});
    TestEntity* a = context.CreateEntity();
    TestEntity* b = context.CreateEntity();
    b->Add(kValue, 1);
    a->Add(kValue, 1);
    b->Replace(kValue, 2);
    b->Replace(kValue, 3);

    // b comes first because its Add came first. Its two later replaces neither repeat it nor move
    // it.
    EXPECT_EQ(Collected(*collector), (std::vector<TestEntity*>{b, a}));
    EXPECT_TRUE(a->isRetainedBy(collector.get()));

    collector->ClearCollectedEntities();
    EXPECT_EQ(collector->count(), 0);
    EXPECT_FALSE(a->isRetainedBy(collector.get()));
}

TEST_F(CollectorTest, ReplaceIsSeenByAddedAndByRemovedTriggers) {
    TestEntity* entity = context.CreateEntity();
    entity->Add(kValue, 1);
    // Both collectors are made after the Add, so they start empty and what they count comes from
    // the Replace alone.
    auto onAdded = CreateCollector(context, {Of({kValue}).Added()});
    auto onRemoved = CreateCollector(context, {Of({kValue}).Removed()});

    entity->Replace(kValue, 2);
    EXPECT_EQ(onAdded->count(), 1);
    EXPECT_EQ(onRemoved->count(), 1);
}

TEST_F(CollectorTest, TwoTriggersOnOneGroupCollectBothEventsOnce) {
    auto collector = CreateCollector(context, {Of({kValue}).Added(), Of({kValue}).Removed()});
    TestEntity* added = context.CreateEntity();
    added->Add(kValue, 1);
    TestEntity* removed = context.CreateEntity();
    removed->Add(kValue, 1);
    // Clears what the two Adds collected, so that the checks below see just the Replace and the
    // removal.
    collector->ClearCollectedEntities();

    // A Replace fires both triggers for the same entity, which must still give one entry and one
    // hold.
    added->Replace(kValue, 2);
    removed->RemoveComponent(kValue);
    EXPECT_EQ(Collected(*collector), (std::vector<TestEntity*>{added, removed}));
    EXPECT_EQ(added->retainCount(), 2);  // the context and the collector, once
}

TEST_F(CollectorTest, RemovedTriggerSeesDestroyedEntities) {
    auto collector = CreateCollector(context, {Of({kValue}).Removed()});
    TestEntity* entity = context.CreateEntity();
    entity->Add(kValue, 1);
    EXPECT_EQ(collector->count(), 0);
    // Destroying an entity removes its components, and that is the event the trigger reports.
    entity->Destroy();
    EXPECT_EQ(Collected(*collector), std::vector<TestEntity*>{entity});
    EXPECT_FALSE(entity->isEnabled());
    EXPECT_EQ(context.retainedEntitiesCount(), 1);  // held by the collector, not yet reusable
    collector->ClearCollectedEntities();
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
}

TEST_F(CollectorTest, DeactivatedCollectorDropsItsCollectionAndStopsCollecting) {
    auto collector = CreateCollector(context, {Of({kValue}).Added(), Of({kOther}).AddedOrRemoved()});
    TestEntity* entity = context.CreateEntity();
    entity->Add(kOther, 1);
    // The Add and the removal both match AddedOrRemoved, yet the entity is counted once.
    entity->RemoveComponent(kOther);
    EXPECT_EQ(collector->count(), 1);

    collector->Deactivate();
    EXPECT_EQ(collector->count(), 0);
    entity->Add(kValue, 1);
    EXPECT_EQ(collector->count(), 0);

    // The Add made while inactive is not caught up on. The count stays at 0 until the Replace
    // below.
    collector->Activate();
    entity->Replace(kValue, 2);
    EXPECT_EQ(collector->count(), 1);
}

}  // namespace
}  // namespace ecs::test_support
