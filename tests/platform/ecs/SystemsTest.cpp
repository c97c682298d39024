/*
 * Checks that system lists run the roles of their members in order, and that reactive systems turn
 * collected changes into batches. The test systems write into a trace or a list of batches, which
 * the tests compare afterwards. A reactive system collects from its construction on, so the tests
 * create it before changing the entities it should notice; nothing reaches its batch method until
 * its execute role runs. Retain counts show who holds an entity in between: the context, the
 * collector and, during a batch, the system itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"
#include "tests/platform/ecs/TestContext.h"

namespace ecs::test_support {
namespace {

using Trace = std::vector<std::string>;

// Has all four roles, so a list must call it in each of the four passes. The trace is kept by
// reference and shared between systems, which makes the order across systems visible; it must
// outlive them.
class RoleSystem : public IInitializeSystem,
                   public IExecuteSystem,
                   public ICleanupSystem,
                   public ITearDownSystem {
public:
    RoleSystem(std::string name, Trace& trace) : _name(std::move(name)), _trace(trace) {}
    void Initialize() override { _trace.push_back("init " + _name); }
    void Execute() override { _trace.push_back("execute " + _name); }
    void Cleanup() override { _trace.push_back("cleanup " + _name); }
    void TearDown() override { _trace.push_back("teardown " + _name); }

private:
    std::string _name;
    Trace& _trace;
};

// Has a single role, so the initialize, cleanup and teardown passes must leave it out. Its text
// appears once in the expected trace.
class ExecuteOnly : public IExecuteSystem {
public:
    explicit ExecuteOnly(Trace& trace) : _trace(trace) {}
    void Execute() override { _trace.push_back("execute only"); }

private:
    Trace& _trace;
};

// Runs a system's per-frame step through its role, as the system lists do; a reactive system's own
// batch step of the same name hides it in the derived class.
void Step(IExecuteSystem& system) {
    system.Execute();
}

// Reacts to Value being added; keeps entities whose value is even; records each batch.
class EvenValueSystem : public ReactiveSystem<TestEntity> {
public:
    // The filter runs when the batch is made, not when the entity is collected, so Value may be
    // gone by then. HasComponent has to come before Get, which reads the record in the slot.
    explicit EvenValueSystem(TestContext& context)
        : ReactiveSystem(context, {Of({kValue}).Added()}, [](const TestEntity& entity) {
              return entity.HasComponent(kValue) && entity.Get(kValue) % 2 == 0;
          }) {}

    std::vector<std::vector<int>> batches;
    bool throwInBatch = false;
    // When set, this entity gets the value 42 inside the batch; 42 is even, so the change passes
    // the filter on the following run.
    TestEntity* changeDuringBatch = nullptr;

protected:
    // The values are recorded before the optional change and the optional throw, so a batch shows
    // what the entities held on entry. The system must be retaining each entity while this runs.
    void Execute(const std::vector<TestEntity*>& entities) override {
        auto& batch = batches.emplace_back();
        for (TestEntity* entity : entities) {
            batch.push_back(entity->Get(kValue));
            EXPECT_TRUE(entity->isRetainedBy(this));
        }
        if (changeDuringBatch != nullptr)
            changeDuringBatch->Replace(kValue, 42);
        if (throwInBatch)
            throw std::runtime_error("batch failed");
    }
};

// Reacts to Value being added and Flag being removed, without a filter; records each batch.
class UnfilteredSystem : public ReactiveSystem<TestEntity> {
public:
    // Both triggers feed the same collection, so one batch can mix entities that gained Value with
    // entities that lost Flag.
    explicit UnfilteredSystem(TestContext& context)
        : ReactiveSystem(context, {Of({kValue}).Added(), Of({kFlag}).Removed()}) {}

    std::vector<std::vector<TestEntity*>> batches;

protected:
    void Execute(const std::vector<TestEntity*>& entities) override { batches.push_back(entities); }
};

TEST(SystemsTest, RolesRunInOrderOfAdditionThroughNestedLists) {
    Trace trace;
    auto inner = std::make_shared<Systems>();
    inner->Add(std::make_shared<RoleSystem>("b", trace));
    Systems outer;
    // Add returns the list, which allows chaining. The inner list takes its place between the
    // other two systems, so "b" runs after "a" and before "execute only" in each pass they share.
    outer.Add(std::make_shared<RoleSystem>("a", trace)).Add(inner).Add(std::make_shared<ExecuteOnly>(trace));

    outer.Initialize();
    outer.Execute();
    outer.Cleanup();
    outer.TearDown();
    EXPECT_EQ(trace, (Trace{"init a", "init b", "execute a", "execute b", "execute only", "cleanup a",
                            "cleanup b", "teardown a", "teardown b"}));
}

TEST(ReactiveSystemTest, RunsOnceOnWhatPassesTheFilterAtRunTime) {
    TestContext context;
    EvenValueSystem system(context);
    TestEntity* a = context.CreateEntity();
    TestEntity* b = context.CreateEntity();
    a->Add(kValue, 2);
    b->Add(kValue, 4);
    b->Replace(kValue, 5);  // fails the filter by the time the system runs
    TestEntity* gone = context.CreateEntity();
    gone->Add(kValue, 6);
    gone->Destroy();

    Step(system);
    Step(system);  // nothing new collected: no batch
    // Only a is left: b was collected at 4 but holds 5 at run time, and the third entity was
    // destroyed. The second step adds no empty batch.
    EXPECT_EQ(system.batches, (std::vector<std::vector<int>>{{2}}));
    // The collector and the system have let go of the entity, which leaves the context as its one
    // holder.
    EXPECT_EQ(a->retainCount(), 1);
}

TEST(ReactiveSystemTest, WithoutAFilterEveryEntityThatATriggerCollectedJoinsTheBatch) {
    TestContext context;
    UnfilteredSystem system(context);
    TestEntity* valueGoneAgain = context.CreateEntity();
    valueGoneAgain->Add(kValue, 1);
    // The entity no longer matches the trigger, but it was collected at the moment of the
    // addition, and without a filter nothing asks again.
    valueGoneAgain->RemoveComponent(kValue);
    TestEntity* flagRemoved = context.CreateEntity();
    // This puts a ValueComponent into the Flag slot; the trigger goes by the slot, not by the type
    // of the record.
    flagRemoved->Add(kFlag, 0);
    flagRemoved->RemoveComponent(kFlag);
    context.CreateEntity()->Add(kOther, 3);  // no trigger mentions Other

    Step(system);
    EXPECT_EQ(system.batches, (std::vector<std::vector<TestEntity*>>{{valueGoneAgain, flagRemoved}}));
}

TEST(ReactiveSystemTest, ChangesMadeDuringTheBatchAreSeenNextRun) {
    TestContext context;
    EvenValueSystem system(context);
    TestEntity* entity = context.CreateEntity();
    entity->Add(kValue, 2);
    // The first step records 2 and then replaces it by 42 during the batch, which collects the
    // entity again. The pointer is cleared before the second step so that the change happens only
    // once.
    system.changeDuringBatch = entity;
    Step(system);
    system.changeDuringBatch = nullptr;
    Step(system);
    EXPECT_EQ(system.batches, (std::vector<std::vector<int>>{{2}, {42}}));
}

// Takes every entity into its batches, but its filter throws at a value of 13.
class ThrowingFilterSystem : public ReactiveSystem<TestEntity> {
public:
    // Get is called without asking for the component first, so entities used with this system must
    // keep their Value until it runs.
    explicit ThrowingFilterSystem(TestContext& context)
        : ReactiveSystem(context, {Of({kValue}).Added()}, [](const TestEntity& entity) {
              if (entity.Get(kValue) == 13)
                  throw std::runtime_error("unlucky value");
              return true;
          }) {}

    std::vector<std::vector<TestEntity*>> batches;

protected:
    void Execute(const std::vector<TestEntity*>& entities) override { batches.push_back(entities); }
};

TEST(ReactiveSystemTest, AFilterThatThrowsLeavesTheCollectionForTheNextRun) {
    TestContext context;
    ThrowingFilterSystem system(context);
    TestEntity* fine = context.CreateEntity();
    fine->Add(kValue, 2);
    TestEntity* unlucky = context.CreateEntity();
    unlucky->Add(kValue, 13);

    EXPECT_THROW(Step(system), std::runtime_error);
    EXPECT_TRUE(system.batches.empty());
    // The filter threw at the second entity, after accepting the first, so the system must give
    // back what it had already retained.
    EXPECT_FALSE(fine->isRetainedBy(&system));
    EXPECT_EQ(fine->retainCount(), 2);  // the context and the collector

    // With 14 the filter no longer throws. The entity was still collected from the first attempt
    // and now changes again, yet it stands in the batch once.
    unlucky->Replace(kValue, 14);
    Step(system);
    EXPECT_EQ(system.batches, (std::vector<std::vector<TestEntity*>>{{fine, unlucky}}));
    EXPECT_EQ(fine->retainCount(), 1);
}

TEST(ReactiveSystemTest, ABatchThatThrowsStillLetsGoOfItsEntities) {
    TestContext context;
    EvenValueSystem system(context);
    TestEntity* entity = context.CreateEntity();
    entity->Add(kValue, 2);
    system.throwInBatch = true;
    EXPECT_THROW(Step(system), std::runtime_error);
    // The exception leaves the batch method midway, so the release has to happen on the way out as
    // well as on a normal return.
    EXPECT_FALSE(entity->isRetainedBy(&system));
    EXPECT_NO_THROW(context.Reset());  // nothing is left holding the entity
}

TEST(ReactiveSystemTest, ListsDeactivateAndClearNestedReactiveSystems) {
    TestContext context;
    auto system = std::make_shared<EvenValueSystem>(context);
    auto inner = std::make_shared<Systems>();
    inner->Add(system);
    Systems outer;
    outer.Add(inner);

    TestEntity* entity = context.CreateEntity();
    entity->Add(kValue, 2);
    // The addition of 2 was already collected. Clearing through the outer list has to reach the
    // system inside the inner one and drop it, so the next run has nothing to do.
    outer.ClearReactiveSystems();
    outer.Execute();
    EXPECT_TRUE(system->batches.empty());

    outer.DeactivateReactiveSystems();
    // The value is even and would pass the filter, so an empty batch list here means that the
    // change was not collected.
    entity->Replace(kValue, 4);
    outer.Execute();
    EXPECT_TRUE(system->batches.empty());

    outer.ActivateReactiveSystems();
    entity->Replace(kValue, 8);
    outer.Execute();
    // Activating does not catch up on the change to 4; only the change to 8, made afterwards, is
    // delivered.
    EXPECT_EQ(system->batches, (std::vector<std::vector<int>>{{8}}));
}

}  // namespace
}  // namespace ecs::test_support
