// The per-frame steps of the engine's trigger contacts and navigation.
//
// Contacts: colliders of radius 0.5 spread at 0.25 per square unit (the density of a crowd on the
// city's streets: each overlaps about 0.8 others) walk in straight lines and bounce off the edges
// of their square; every object also carries a script that hears its contacts. The walk of every
// collider comes before each step; only the contact step is timed.
//
// Navigation: agents walk along one long straight street towards its far end and never arrive.
// One iteration is one navigation step.
//
// Both report the time per collider or agent and the heap allocations per step once warm
// (global operator new is counted).
#define CROWD_COUNT_ALLOCATIONS
#include "bench/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/engine/LayerMatrix.h"
#include "platform/engine/Scene.h"
#include "platform/engine/navigation/Navigation.h"
#include "platform/engine/navigation/NavigationAgent.h"
#include "platform/engine/navigation/NavigationArea.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"

namespace engine {
namespace {

constexpr int kWarmSteps = 1000;
constexpr float kFrame = 1.0f / 60.0f;

class ContactCounter : public Component {
public:
    void OnTriggerEnter(Collider&) override { ++entered; }
    void OnTriggerExit(Collider&) override { ++exited; }
    long long entered = 0;
    long long exited = 0;
};

struct Walker {
    Transform* transform;
    Vector3 velocity;
};

// A fixed pseudo-random sequence, so that every run measures the same walk.
float Unit(unsigned& seed) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
}

void Report(benchmark::State& state, double seconds, int count, std::uint64_t allocated,
            const char* perWhat) {
    const auto steps = static_cast<double>(state.iterations());
    state.counters[perWhat] = seconds * 1e9 / (steps * count);
    state.counters["allocations_per_step"] = static_cast<double>(allocated) / steps;
}

void BM_ContactStep(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const float side = std::sqrt(static_cast<float>(count) / 0.25f);
    Scene scene("Crowd");
    scene.FinishLoading();
    std::vector<Walker> walkers;
    std::vector<ContactCounter*> counters;
    unsigned seed = 12345;
    for (int i = 0; i < count; ++i) {
        SceneObject& object = scene.CreateObject("Body");
        object.transform().position({Unit(seed) * side, 0.0f, Unit(seed) * side});
        object.AddComponent<Collider>().radius(0.5f);
        counters.push_back(&object.AddComponent<ContactCounter>());
        const float heading = Unit(seed) * 6.2831853f;
        walkers.push_back({&object.transform(), Vector3(std::cos(heading), 0.0f, std::sin(heading)) * 0.05f});
    }
    const auto walk = [&] {
        for (Walker& walker : walkers) {
            const Vector3 position = walker.transform->position() + walker.velocity;
            if (position.x < 0.0f || position.x > side) {
                walker.velocity.x = -walker.velocity.x;
            }
            if (position.z < 0.0f || position.z > side) {
                walker.velocity.z = -walker.velocity.z;
            }
            walker.transform->position(position);
        }
    };
    const LayerMatrix layers;
    for (int i = 0; i < kWarmSteps; ++i) {  // warm: the buffers reach their size
        walk();
        Physics::Step(layers);
    }

    const std::uint64_t before = bench::AllocationCount();
    double seconds = 0.0;
    for (auto _ : state) {
        walk();
        const auto start = std::chrono::steady_clock::now();
        Physics::Step(layers);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        seconds += took.count();
    }
    Report(state, seconds, count, bench::AllocationCount() - before, "ns_per_collider");
    long long entered = 0;
    for (const ContactCounter* counter : counters) {
        entered += counter->entered;
    }
    state.counters["contacts_begun_per_step"] =
        static_cast<double>(entered) / 2.0 / static_cast<double>(state.iterations() + kWarmSteps);
}
BENCHMARK(BM_ContactStep)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_NavigationStep(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Scene scene("Street");
    SceneObject& street = scene.CreateObject("Street");
    street.transform().position({5000.0f, 0.0f, 0.0f});
    NavigationArea& area = street.AddComponent<NavigationArea>();
    area.size({10000.0f, 0.0f, 8.0f});
    area.cellSize(1.0f);
    scene.FinishLoading();
    std::vector<NavigationAgent*> agents;
    unsigned seed = 777;
    for (int i = 0; i < count; ++i) {
        SceneObject& object = scene.CreateObject("Walker");
        object.transform().position({Unit(seed) * 100.0f, 0.0f, Unit(seed) * 6.0f - 3.0f});
        NavigationAgent& agent = object.AddComponent<NavigationAgent>();
        agent.SetDestination({9990.0f, 0.0f, object.transform().position().z});
        agents.push_back(&agent);
    }
    for (int i = 0; i < 10; ++i) {
        Navigation::Step(kFrame);
    }

    const std::uint64_t before = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        Navigation::Step(kFrame);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    Report(state, took.count(), count, bench::AllocationCount() - before, "ns_per_agent");
    if (!agents.front()->hasPath()) {
        state.SkipWithError("the walkers arrived: the street is too short");
    }
}
BENCHMARK(BM_NavigationStep)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
