// Costs of the entity-component-system framework on its hot paths.
#define CROWD_COUNT_ALLOCATIONS
#include "bench/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/ecs/Context.h"
#include "platform/ecs/ReactiveSystem.h"

namespace {

// Sits in slot kPosition. The benchmarks here write and read only x.
struct Position : ecs::IComponent {
    float x = 0, y = 0, z = 0;
};
struct Speed : ecs::IComponent {
    float value = 0;
};
// Carries no data and fills slots 2 to 9; the slot index, not the type, tells one tag from
// another.
struct Tag : ecs::IComponent {};

constexpr int kPosition = 0;
constexpr int kSpeed = 1;
constexpr int kFirstTag = 2;
// Each slot index must stay below this, and kNames and kTypes hold one entry per slot.
constexpr int kTotal = 10;

constexpr std::array<std::string_view, kTotal> kNames = {"Position", "Speed", "Tag2", "Tag3", "Tag4",
                                                         "Tag5",     "Tag6",  "Tag7", "Tag8", "Tag9"};
const std::vector<std::type_index> kTypes(kTotal, typeid(Tag));

class BenchEntity : public ecs::Entity {
public:
    using Entity::Entity;

    // The new component gets its value before it is handed to the entity, so whoever hears of the
    // change reads the new x. It also serves for the first position of an entity, when the slot is
    // still empty.
    void ReplacePosition(float x) {
        auto* component = CreateComponent<Position>(kPosition);
        component->x = x;
        ReplaceComponent(kPosition, component);
    }
    // Adds rather than replaces: the benchmarks call it once in an entity's life, while the speed
    // slot is empty.
    void AddSpeed(float value) {
        auto* component = CreateComponent<Speed>(kSpeed);
        component->value = value;
        AddComponent(kSpeed, component);
    }
    // The cast is unchecked and the pointer is dereferenced at once, so the entity must hold a
    // position when this is called.
    Position& position() const { return *static_cast<Position*>(GetComponent(kPosition)); }
    const Speed& speed() const { return *static_cast<Speed*>(GetComponent(kSpeed)); }
};

class BenchContext : public ecs::Context<BenchEntity> {
public:
    BenchContext() : Context(kTotal, 0, ecs::ContextInfo{"Bench", kNames, kTypes}) {}
};

// The matcher of the `watcher`-th group that mentions the position slot.
ecs::Matcher PositionWatcher(int watcher) {
    // Watcher 0 asks for slot 0 alone, watcher 1 for slots 0 and 3, watcher 6 for slots 0 and 8.
    // The tag index has to stay below kTotal, so 7 is the highest watcher that fits.
    return watcher == 0 ? ecs::Matcher::AllOf({kPosition})
                        : ecs::Matcher::AllOf({kPosition, kFirstTag + watcher});
}

// Makes `watchers` groups that all mention the position slot, as the game's groups do.
void WatchPosition(BenchContext& context, int watchers) {
    // With zero watchers no group is made, which gives the runs with Arg(0) their baseline.
    for (int i = 0; i < watchers; ++i)
        context.GetGroup(PositionWatcher(i));
}

// Divides the allocations since `before` by the number of iterations, so `before` must be read
// after all warming. The right side of the assignment is evaluated first: the count is taken
// before the counter's own entry is created.
void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs/op"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before),
                                                     benchmark::Counter::kAvgIterations);
}

void BM_CreateAndDestroyWithTwoComponents(benchmark::State& state) {
    BenchContext context;
    WatchPosition(context, 1);
    // Two full lives of an entity run first, so that what the context allocates on first use stays
    // out of the count.
    for (int warm = 0; warm < 2; ++warm) {
        BenchEntity* entity = context.CreateEntity();
        entity->ReplacePosition(1);
        entity->AddSpeed(1);
        entity->Destroy();
    }
    const auto before = bench::AllocationCount();
    for (auto _ : state) {
        BenchEntity* entity = context.CreateEntity();
        entity->ReplacePosition(1);
        entity->AddSpeed(2);
        entity->Destroy();
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_CreateAndDestroyWithTwoComponents);

// An entity of every group that WatchPosition makes.
BenchEntity* CreateTaggedEntity(BenchContext& context) {
    BenchEntity* entity = context.CreateEntity();
    // Fills all eight tag slots but leaves the position empty; the entity joins the watching
    // groups only when a position is set.
    for (int tag = kFirstTag; tag < kTotal; ++tag)
        entity->AddComponent(tag, entity->CreateComponent<Tag>(tag));
    return entity;
}

void MeasureReplaces(benchmark::State& state, BenchEntity& entity) {
    // The first call fills the empty slot and counts as an addition. The second replaces a filled
    // slot, so the path that the loop measures has run once before counting starts.
    entity.ReplacePosition(0);
    entity.ReplacePosition(0);
    const auto before = bench::AllocationCount();
    float x = 0;
    for (auto _ : state)
        entity.ReplacePosition(x += 1);
    ReportAllocations(state, before);
}

// The argument is the number of groups that mention the position; comparing 0 with 7 shows what
// the groups add to a replace.
void BM_Replace(benchmark::State& state) {
    BenchContext context;
    WatchPosition(context, static_cast<int>(state.range(0)));
    MeasureReplaces(state, *CreateTaggedEntity(context));
}
BENCHMARK(BM_Replace)->Arg(0)->Arg(7);

// As BM_Replace, with a collector of additions on each group, as reactive systems watch a slot.
void BM_ReplaceCollected(benchmark::State& state) {
    BenchContext context;
    WatchPosition(context, static_cast<int>(state.range(0)));
    // Declared after the context, so the collectors are destroyed before the context whose groups
    // they watch.
    std::vector<std::unique_ptr<ecs::Collector<BenchEntity>>> collectors;
    collectors.reserve(static_cast<std::size_t>(state.range(0)));
    // Uses the same matchers as WatchPosition, one collector for each, and comes before the entity
    // exists. Nothing in the measured loop empties the collectors.
    for (int i = 0; i < state.range(0); ++i)
        collectors.push_back(ecs::CreateCollector(context, {PositionWatcher(i).Added()}));
    MeasureReplaces(state, *CreateTaggedEntity(context));
}
BENCHMARK(BM_ReplaceCollected)->Arg(7);

void BM_AddAndRemove(benchmark::State& state) {
    BenchContext context;
    WatchPosition(context, static_cast<int>(state.range(0)));
    BenchEntity* entity = CreateTaggedEntity(context);
    // One add and remove as warming. It leaves the slot empty, as each pass of the loop expects to
    // find it, while the tags stay on, so each pass takes the entity into all the groups and out
    // again.
    entity->ReplacePosition(0);
    entity->RemoveComponent(kPosition);
    const auto before = bench::AllocationCount();
    for (auto _ : state) {
        entity->ReplacePosition(1);  // an empty slot: reported as an addition
        entity->RemoveComponent(kPosition);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_AddAndRemove)->Arg(0)->Arg(7);

class CountPositions : public ecs::ReactiveSystem<BenchEntity> {
public:
    // Triggered by entities gaining a position. The filter asks for a position that is still
    // there, since Execute reads it without a check.
    explicit CountPositions(BenchContext& context)
        : ReactiveSystem(context, {ecs::Matcher::AllOf({kPosition}).Added()},
                         [](const BenchEntity& entity) { return entity.HasComponent(kPosition); }) {}
    float sum = 0;

protected:
    void Execute(const std::vector<BenchEntity*>& entities) override {
        for (BenchEntity* entity : entities)
            sum += entity->position().x;
    }
};

void BM_ReactiveSystemOver10000Replaced(benchmark::State& state) {
    BenchContext context;
    // Made before the entities, so that it is already watching when they get their positions.
    CountPositions system(context);
    // The Execute with a list hides the one without arguments and is protected, so the step has to
    // be called through the interface.
    ecs::IExecuteSystem& step = system;
    std::vector<BenchEntity*> entities;
    for (int i = 0; i < 10000; ++i) {
        entities.push_back(context.CreateEntity());
        entities.back()->ReplacePosition(static_cast<float>(i));
    }
    // Two warm rounds: this one handles 10000 first positions, the next 10000 replaced ones, which
    // is the case the loop repeats.
    step.Execute();
    for (BenchEntity* entity : entities)
        entity->ReplacePosition(1);
    step.Execute();
    const auto before = bench::AllocationCount();
    for (auto _ : state) {
        // One iteration covers both the 10000 replaces and the single system step that handles
        // them.
        for (BenchEntity* entity : entities)
            entity->ReplacePosition(2);
        step.Execute();
    }
    ReportAllocations(state, before);  // before the other counters, whose first setting allocates
    benchmark::DoNotOptimize(system.sum);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ReactiveSystemOver10000Replaced);

// Measures reading only: all entities are made before the loop, and no component changes while the
// group is walked.
void BM_IterateGroupReadingTwoComponents(benchmark::State& state) {
    const auto members = static_cast<int>(state.range(0));
    BenchContext context;
    auto& group = context.GetGroup(ecs::Matcher::AllOf({kPosition, kSpeed}));
    for (int i = 0; i < members; ++i) {
        BenchEntity* entity = context.CreateEntity();
        entity->ReplacePosition(static_cast<float>(i));
        entity->AddSpeed(0.5f);
    }
    // Each member's product is kept apart (no running sum), so the loop measures reaching the two
    // records rather than the latency of one long chain of additions.
    for (auto _ : state) {
        for (BenchEntity* entity : group) {
            float moved = entity->position().x * entity->speed().value;
            benchmark::DoNotOptimize(moved);
        }
    }
    // Counting each member as an item makes the rates of the three group sizes comparable.
    state.SetItemsProcessed(state.iterations() * members);
}
BENCHMARK(BM_IterateGroupReadingTwoComponents)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
