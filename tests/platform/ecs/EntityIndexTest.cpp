/*
 * Checks that a PrimaryEntityIndex keeps its map from key to entity in step with component
 * changes, and that a clash of keys is refused. The fixture registers an index by name on the
 * context, over the group of entities that carry kValue. The tests then only change entities and
 * ask the index, which follows by itself.
 */
#include <gtest/gtest.h>

#include "platform/ecs/PrimaryEntityIndex.h"
#include "tests/platform/ecs/TestContext.h"

namespace ecs::test_support {
namespace {

using ValueIndex = PrimaryEntityIndex<TestEntity, int>;

class EntityIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto index = std::make_unique<ValueIndex>(
            "Value", context.GetGroup(Of({kValue})), [](TestEntity& entity, IComponent* component) {
                // A component passed in takes priority, because it can be a record other than the
                // one in the entity's slot. Null means the key is to be read from the entity. The
                // cast below is unchecked and relies on the group covering kValue.
                auto* value = component != nullptr ? component : entity.GetComponent(kValue);
                return static_cast<ValueComponent*>(value)->value;
            });
        context.AddEntityIndex(std::move(index));
    }

    // The cast holds because SetUp registers exactly this type under the name.
    ValueIndex& index() { return static_cast<ValueIndex&>(context.GetEntityIndex("Value")); }

    TestContext context;
};

TEST_F(EntityIndexTest, FindsEntitiesByKeyAsTheyComeAndGo) {
    TestEntity* entity = context.CreateEntity();
    entity->Add(kValue, 7);
    EXPECT_EQ(index().GetEntity(7), entity);

    entity->Replace(kValue, 8);
    // The Replace must drop the old key as well as add the new one, or 7 would still lead to an
    // entity whose value is 8.
    EXPECT_EQ(index().GetEntity(7), nullptr);
    EXPECT_EQ(index().GetEntity(8), entity);

    entity->RemoveComponent(kValue);
    EXPECT_EQ(index().GetEntity(8), nullptr);

    entity->Add(kValue, 9);
    entity->Destroy();
    EXPECT_EQ(index().GetEntity(9), nullptr);
    // The index lets go of a destroyed entity too. A hold left behind would keep it from being
    // reused.
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
}

TEST_F(EntityIndexTest, ATakenKeyIsRefusedBeforeAnythingChanges) {
    TestEntity* owner = context.CreateEntity();
    owner->Add(kValue, 7);
    TestEntity* other = context.CreateEntity();
    other->Add(kValue, 3);
    TestEntity* newcomer = context.CreateEntity();
    auto& group = context.GetGroup(Of({kValue}));

    EXPECT_THROW(newcomer->Add(kValue, 7), EcsError);
    EXPECT_FALSE(newcomer->HasComponent(kValue));
    // Just owner and other are in the group, so the refused newcomer got neither the component nor
    // a place in the group.
    EXPECT_EQ(group.count(), 2);

    EXPECT_THROW(other->Replace(kValue, 7), EcsError);
    // The refused Replace leaves other with 3 in its slot and in the index, and 7 still leads to
    // owner.
    EXPECT_EQ(other->Get(kValue), 3);
    EXPECT_EQ(index().GetEntity(3), other);
    EXPECT_EQ(index().GetEntity(7), owner);

    owner->Replace(kValue, 7);  // an entity keeping its own key is no clash
    EXPECT_EQ(index().GetEntity(7), owner);
}

TEST_F(EntityIndexTest, IndicesAreRegisteredOncePerName) {
    // The context has no entities, so the constant key 0 cannot clash. What is refused is the name
    // taken in SetUp.
    auto duplicate = std::make_unique<ValueIndex>("Value", context.GetGroup(Of({kValue})),
                                                  [](TestEntity&, IComponent*) { return 0; });
    EXPECT_THROW(context.AddEntityIndex(std::move(duplicate)), EcsError);
    EXPECT_THROW(context.GetEntityIndex("Missing"), EcsError);
}

}  // namespace
}  // namespace ecs::test_support
