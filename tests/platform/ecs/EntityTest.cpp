/*
 * Checks the life of an entity inside its context: changing components, recycling component
 * records through a pool for each slot, holding entities through owners, and reusing destroyed
 * ones. The context creates entities and numbers them, and takes a destroyed one back once its
 * last owner releases it. Many tests therefore compare addresses, creation numbers and retain
 * counts together. Invalid operations are expected to raise EcsError and leave the state as it
 * was.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/ecs/EcsError.h"
#include "platform/ecs/EntityLink.h"
#include "tests/platform/ecs/TestContext.h"

namespace ecs::test_support {
namespace {

// A new context for each test, so numbering starts at 0. Expected names such as Entity_0 depend on
// that.
class EntityTest : public ::testing::Test {
protected:
    TestContext context;
};

// An entity works only in its context's table, so nothing else can make one.
static_assert(!std::is_default_constructible_v<Entity> && !std::is_default_constructible_v<TestEntity> &&
              !std::is_default_constructible_v<TablePlace>);

TEST(ContextTest, ASlotCountOutsideTheMaskIsTheFrameworksError) {
    // The values just outside either end of the range. The capacity itself must still be accepted,
    // as checked below the loop.
    for (const int slots : {-1, ComponentMask::kCapacity + 1}) {
        EXPECT_THROW(Context<TestEntity>(slots, 0, ContextInfo{"Bad", kNames, kTypes}), EcsError) << slots;
    }
    EXPECT_NO_THROW(Context<TestEntity>(ComponentMask::kCapacity, 0, ContextInfo{"Full", {}, {}}));
}

TEST_F(EntityTest, AddReplaceRemoveAndRead) {
    TestEntity* entity = context.CreateEntity();
    EXPECT_TRUE(entity->isEnabled());
    EXPECT_EQ(entity->GetComponent(kValue), nullptr);

    entity->Add(kValue, 1);
    entity->Replace(kValue, 2);
    entity->Replace(kOther, 3);  // replacing an empty slot adds
    EXPECT_EQ(entity->Get(kValue), 2);
    EXPECT_EQ(entity->Get(kOther), 3);
    EXPECT_EQ(entity->ToString(), "Entity_0(Value, Other)");

    entity->RemoveComponent(kValue);
    EXPECT_FALSE(entity->HasComponent(kValue));
    EXPECT_TRUE(entity->HasComponent(kOther));
}

TEST_F(EntityTest, InvalidChangesRaiseAndLeaveTheEntityAsItWas) {
    // One forbidden change. With destroyFirst set it is tried on an entity that has been
    // destroyed, otherwise on a live one that carries kValue.
    struct Case {
        const char* name;
        bool destroyFirst;
        std::function<void(TestEntity&)> change;
    };
    const Case cases[] = {
        {"add to a taken slot", false, [](TestEntity& e) { e.Add(kValue, 9); }},
        {"remove from an empty slot", false, [](TestEntity& e) { e.RemoveComponent(kOther); }},
        {"add to a destroyed entity", true, [](TestEntity& e) { e.Add(kOther, 9); }},
        {"replace on a destroyed entity", true, [](TestEntity& e) { e.Replace(kValue, 9); }},
        {"remove from a destroyed entity", true, [](TestEntity& e) { e.RemoveComponent(kValue); }},
        {"destroy twice", true, [](TestEntity& e) { e.Destroy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEntity* entity = context.CreateEntity();
        entity->Add(kValue, 1);
        if (c.destroyFirst) {
            entity->Retain(this);  // keep it from being reused while we look at it
            entity->Destroy();
        }
        // Taken after the optional Destroy, so the comparison is with the state right before the
        // forbidden change.
        const ComponentMask before = entity->componentMask();
        EXPECT_THROW(c.change(*entity), EcsError);
        EXPECT_EQ(entity->componentMask(), before);
        if (c.destroyFirst) {
            // Gives up the hold so the entity can go back to the context. Its value is not
            // checked, because destroying it emptied its slots.
            entity->Release(this);
        } else {
            EXPECT_EQ(entity->Get(kValue), 1);
        }
    }
}

TEST_F(EntityTest, ErrorCarriesMessageAndHint) {
    TestEntity* entity = context.CreateEntity();
    entity->Add(kValue, 1);
    try {
        entity->Add(kValue, 2);
        FAIL() << "expected an error";
    } catch (const EcsError& error) {
        EXPECT_EQ(error.message(), "Cannot add component 'Value' to Entity_0(Value)!");
        // The hint is matched by one word, so the rest of its wording can change without breaking
        // the test.
        EXPECT_NE(error.hint().find("ReplaceComponent"), std::string::npos);
    }
}

TEST_F(EntityTest, RecordsGoBackToTheirSlotPool) {
    TestEntity* entity = context.CreateEntity();
    entity->Add(kValue, 1);
    auto* first = entity->GetComponent(kValue);

    entity->Replace(kValue, 2);  // the previous record goes to the pool
    ASSERT_EQ(context.GetComponentPool(kValue).size(), 1u);

    // A record read before the replace is the one the next add takes, on any entity.
    TestEntity* other = context.CreateEntity();
    other->Add(kValue, 7);
    // The pool held one record, the one that entity gave up, so the Add on other takes it and
    // overwrites its value with 7.
    EXPECT_EQ(other->GetComponent(kValue), first);
    EXPECT_EQ(static_cast<ValueComponent*>(first)->value, 7);

    // Replacing a slot with its own record reports the change but pools nothing.
    entity->ReplaceComponent(kValue, entity->GetComponent(kValue));
    // The Add above emptied the pool. Pooling the record here would give 1 and leave it both in
    // use and free, so a later Add could make two entities share it.
    EXPECT_EQ(context.GetComponentPool(kValue).size(), 0u);

    entity->Destroy();  // destroying pools every record
    EXPECT_EQ(context.GetComponentPool(kValue).size(), 1u);
}

TEST_F(EntityTest, ASlotThatManyEntitiesCarryKeepsRoomForARecordOfEveryEntity) {
    std::vector<TestEntity*> entities;
    // Appends to the list, so the second call below brings the total to 500 and leaves the earlier
    // entities at their positions.
    const auto create = [&](int count) {
        for (int i = 0; i < count; ++i)
            entities.push_back(context.CreateEntity());
    };
    create(200);
    for (int i = 0; i < 3; ++i)
        entities[static_cast<std::size_t>(i)]->Add(kValue, i);
    for (int i = 0; i < 20; ++i)
        entities[static_cast<std::size_t>(i)]->Add(kOther, i);
    // A slot few entities carry keeps its first small chunk; one that outgrew it has room for all.
    EXPECT_LT(context.GetComponentPool(kValue).capacity(), 200u);
    // 20 records were enough to make this pool reserve space for all 200 entities, while the 3
    // records of kValue were not.
    const std::size_t room = context.GetComponentPool(kOther).capacity();
    EXPECT_GE(room, 200u);

    // Remembered across the 180 Adds that follow. The same address afterwards shows that filling
    // the pool moves no record that is in use.
    IComponent* early = entities[5]->GetComponent(kOther);
    for (std::size_t i = 20; i < entities.size(); ++i)
        entities[i]->Add(kOther, static_cast<int>(i));
    EXPECT_EQ(context.GetComponentPool(kOther).capacity(), room);
    EXPECT_EQ(entities[5]->GetComponent(kOther), early);
    EXPECT_EQ(entities[5]->Get(kOther), 5);

    // The room grows with the context's storage.
    create(300);
    // 200 entities plus 300 more makes 500. The pool of kOther grows with them although none of
    // the new ones carries it, and the pool of kValue stays small.
    EXPECT_GE(context.GetComponentPool(kOther).capacity(), 500u);
    EXPECT_LT(context.GetComponentPool(kValue).capacity(), 200u);
    EXPECT_EQ(entities[199]->Get(kOther), 199);
}

// Entities find their table and context through their own cells, whichever block of the storage
// they sit in; two contexts keep apart.
TEST_F(EntityTest, EntitiesOfEveryStorageBlockReachTheirOwnRecordsAndContext) {
    // A second context with one entity whose value occurs nowhere in the first, to show that the
    // work below does not reach it.
    TestContext other;
    TestEntity* stranger = other.CreateEntity();
    stranger->Add(kValue, -1);
    // Fills two blocks and puts three entities in a third. The fixed positions checked below need
    // a count above 2048. With 1024 entities to a block the count is 2051, and those positions lie
    // on both sides of each block edge.
    const int count = 2 * static_cast<int>(ComponentTable::kBlockEntities) + 3;
    std::vector<TestEntity*> entities;
    for (int i = 0; i < count; ++i) {
        entities.push_back(context.CreateEntity());
        entities.back()->Add(kValue, i);
        entities.back()->Replace(kOther, 2 * i);
    }
    for (const int i : {0, 1023, 1024, 2047, 2048, count - 1}) {
        TestEntity& entity = *entities[static_cast<std::size_t>(i)];
        EXPECT_EQ(entity.Get(kValue), i);
        EXPECT_EQ(entity.Get(kOther), 2 * i);
        EXPECT_EQ(entity.creationIndex(), i);
        EXPECT_EQ(entity.ToString(), "Entity_" + std::to_string(i) + "(Value, Other)");
        EXPECT_TRUE(context.HasEntity(entity));
        // Compares addresses, so each entity must lead back to its own context's info and not to
        // an equal copy.
        EXPECT_EQ(&entity.contextInfo(), &context.contextInfo());
    }
    entities.back()->Destroy();
    EXPECT_FALSE(entities.back()->isEnabled());
    EXPECT_EQ(context.count(), count - 1);
    EXPECT_EQ(stranger->ToString(), "Entity_0(Value)");
    EXPECT_EQ(other.count(), 1);
    EXPECT_EQ(context.CreateEntity(), entities.back());  // reused, with the next number
    // The first round used the numbers 0 to count - 1, so the next one is count, although the
    // storage is reused.
    EXPECT_EQ(entities.back()->creationIndex(), count);
}

TEST_F(EntityTest, DestroyedEntitiesAreReusedOnceNoOwnerHoldsThem) {
    TestEntity* held = context.CreateEntity();
    // The address of the test object serves as the owner's identity.
    held->Retain(this);
    held->Destroy();
    EXPECT_FALSE(held->isEnabled());
    EXPECT_EQ(context.retainedEntitiesCount(), 1);

    // held still has an owner, so the context has to provide another entity, numbered 1.
    TestEntity* fresh = context.CreateEntity();
    EXPECT_NE(fresh, held);
    EXPECT_EQ(fresh->creationIndex(), 1);

    held->Release(this);
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
    TestEntity* reused = context.CreateEntity();
    EXPECT_EQ(reused, held);
    // Numbers follow creation and not storage: held had 0, fresh has 1, and the reused entity gets
    // 2.
    EXPECT_EQ(reused->creationIndex(), 2);
    EXPECT_TRUE(reused->isEnabled());
    EXPECT_TRUE(reused->componentMask().none());
}

TEST_F(EntityTest, OwnersHoldAnEntityOnce) {
    TestEntity* entity = context.CreateEntity();
    // Its address is what identifies the owner. The value is never read.
    int owner = 0;
    entity->Retain(&owner);
    EXPECT_THROW(entity->Retain(&owner), EcsError);
    entity->Release(&owner);
    EXPECT_THROW(entity->Release(&owner), EcsError);
    EXPECT_EQ(entity->retainCount(), 1);  // the context's own hold
}

// The first owner beside the context is kept apart from the others, so the holds are let go here in
// an order that empties that place while other owners remain, and refills it.
TEST_F(EntityTest, ManyOwnersLetGoInAnyOrderAndTheLastOneFreesADestroyedEntity) {
    TestEntity* entity = context.CreateEntity();
    std::array<int, 3> owners{};
    for (int& owner : owners)
        entity->Retain(&owner);
    // Three owners plus the context itself.
    EXPECT_EQ(entity->retainCount(), 4);
    entity->Release(&owners[0]);
    // owners[2] must still be known as an owner after owners[0], the first one, has gone.
    EXPECT_THROW(entity->Retain(&owners[2]), EcsError);
    int late = 0;
    entity->Retain(&late);
    // The hold moves from one owner to another, so the count stays at 4: the context, owners[0],
    // owners[2] and late.
    entity->PassHold(&owners[1], &owners[0]);
    EXPECT_TRUE(entity->isRetainedBy(&owners[0]));
    EXPECT_FALSE(entity->isRetainedBy(&owners[1]));
    EXPECT_TRUE(entity->isRetainedBy(&context));
    EXPECT_EQ(entity->retainCount(), 4);

    // Drops the context's own hold. Three owners remain, and the entity becomes free when the last
    // of them lets go.
    entity->Destroy();
    entity->Release(&late);
    entity->Release(&owners[0]);
    EXPECT_EQ(context.retainedEntitiesCount(), 1);
    entity->Release(&owners[2]);
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
    EXPECT_EQ(entity->retainCount(), 0);
    EXPECT_EQ(context.CreateEntity(), entity);
}

TEST_F(EntityTest, AHoldPassesOnlyFromAnOwnerToOneThatDoesNotHoldTheEntity) {
    TestEntity* entity = context.CreateEntity();
    int first = 0;
    int second = 0;
    entity->Retain(&first);
    entity->PassHold(&first, &second);
    EXPECT_FALSE(entity->isRetainedBy(&first));
    EXPECT_TRUE(entity->isRetainedBy(&second));
    // The context and second. Passing a hold neither adds nor drops one.
    EXPECT_EQ(entity->retainCount(), 2);

    EXPECT_THROW(entity->PassHold(&first, &second), EcsError);  // `first` holds nothing now
    entity->Retain(&first);
    EXPECT_THROW(entity->PassHold(&first, &second), EcsError);  // `second` holds it already
    // The refused pass must not have released first already, so there are three holds: the
    // context, first and second.
    EXPECT_TRUE(entity->isRetainedBy(&first));
    EXPECT_EQ(entity->retainCount(), 3);
}

TEST_F(EntityTest, ResetDestroysEverythingAndRestartsNumbering) {
    context.CreateEntity()->Add(kValue, 1);
    context.CreateEntity();
    context.Reset();
    EXPECT_EQ(context.count(), 0);
    EXPECT_EQ(context.CreateEntity()->creationIndex(), 0);
}

TEST_F(EntityTest, ResetWithAHeldEntityRaisesButStillResets) {
    TestEntity* held = context.CreateEntity();
    context.CreateEntity();
    held->Retain(this);
    // The error reports the entity still held by this test, but it comes after the reset is done,
    // as the two checks below show.
    EXPECT_THROW(context.Reset(), EcsError);
    EXPECT_EQ(context.count(), 0);
    EXPECT_EQ(context.CreateEntity()->creationIndex(), 0);
    // The entity outlives the reset while it is held, so its owner can still release it
    // afterwards.
    held->Release(this);
}

TEST_F(EntityTest, SnapshotOfTheContextSurvivesDestruction) {
    for (int i = 0; i < 3; ++i)
        context.CreateEntity();
    // Keeps a list of its own, so the loop can destroy entities without disturbing what it
    // iterates over.
    auto entities = context.GetEntities();
    for (TestEntity* entity : entities)
        entity->Destroy();
    EXPECT_EQ(entities.size(), 3u);
    EXPECT_EQ(context.count(), 0);
}

TEST_F(EntityTest, LinkHoldsItsEntityUntilUnlinked) {
    TestEntity* entity = context.CreateEntity();
    {
        EntityLink link;
        link.Link(*entity);
        EXPECT_EQ(link.entity(), entity);
        EXPECT_EQ(entity->retainCount(), 2);
        // A link holds one entity at a time. Linking again needs an Unlink first, even for the
        // same entity.
        EXPECT_THROW(link.Link(*entity), EcsError);
        link.Unlink();
        EXPECT_THROW(link.Unlink(), EcsError);
        EXPECT_EQ(entity->retainCount(), 1);

        // Linked again and left that way on purpose, so that the end of the scope has a hold to
        // give up.
        link.Link(*entity);
    }  // a link that goes lets go of its entity
    EXPECT_EQ(entity->retainCount(), 1);
}

}  // namespace
}  // namespace ecs::test_support
