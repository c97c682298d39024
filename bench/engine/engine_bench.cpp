// The per-frame steps of the engine's trigger contacts and navigation.
//
// Contacts: colliders walk in straight lines and bounce off the edges of their square; every object
// also carries a script that hears its contacts. The walk of every collider comes before each
// step; only the contact step is timed. One set spreads colliders of radius 0.5 at 0.25 per square
// unit on one layer (each overlaps about 0.8 others); the other has the layers of a match on the
// city (see BM_CityContactStep).
//
// Navigation: agents walk along one long straight street towards its far end and never arrive.
// One iteration is one navigation step.
//
// Route search: routes between fixed pseudo-random street points of a city of 5 x 5 square blocks
// (the demo city's layout and cell size), each between two fresh points or between two of a few
// places. One iteration is one route.
//
// All report the time per collider, agent or route and the heap allocations per step once warm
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
#include "platform/engine/navigation/PathFinder.h"
#include "platform/engine/navigation/WalkableMap.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "tests/platform/engine/navigation/BlockCityMap.h"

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

// Bodies that walk in straight lines and bounce off the edges of a square round the origin, each with a
// collider and a script that hears its contacts.
class WalkingBodies {
public:
    explicit WalkingBodies(float half) : _half(half) { _scene.FinishLoading(); }

    void Add(Vector3 position, float radius, int layer, Vector3 velocity) {
        SceneObject& object = _scene.CreateObject("Body");
        object.layer(layer);
        object.transform().position(position);
        object.AddComponent<Collider>().radius(radius);
        _counters.push_back(&object.AddComponent<ContactCounter>());
        _walkers.push_back({&object.transform(), velocity});
    }

    void Walk() {
        for (Walker& walker : _walkers) {
            const Vector3 position = walker.transform->position() + walker.velocity;
            if (position.x < -_half || position.x > _half) {
                walker.velocity.x = -walker.velocity.x;
            }
            if (position.z < -_half || position.z > _half) {
                walker.velocity.z = -walker.velocity.z;
            }
            walker.transform->position(position);
        }
    }

    long long ContactsBegun() const {
        long long entered = 0;
        for (const ContactCounter* counter : _counters) {
            entered += counter->entered;
        }
        return entered / 2;
    }

private:
    float _half;  // the square reaches this far from the origin
    Scene _scene{"Bodies"};
    std::vector<Walker> _walkers;
    std::vector<ContactCounter*> _counters;
};

// Warms the step, then times only the step after each walk.
void MeasureContactSteps(benchmark::State& state, WalkingBodies& bodies, const LayerMatrix& layers,
                         int colliders) {
    for (int i = 0; i < kWarmSteps; ++i) {  // warm: the buffers reach their size
        bodies.Walk();
        Physics::Step(layers);
    }
    const std::uint64_t before = bench::AllocationCount();
    double seconds = 0.0;
    for (auto _ : state) {
        bodies.Walk();
        const auto start = std::chrono::steady_clock::now();
        Physics::Step(layers);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        seconds += took.count();
    }
    Report(state, seconds, colliders, bench::AllocationCount() - before, "ns_per_collider");
    state.counters["contacts_begun_per_step"] =
        static_cast<double>(bodies.ContactsBegun()) / static_cast<double>(state.iterations() + kWarmSteps);
}

Vector3 Heading(unsigned& seed, float speed) {
    const float angle = Unit(seed) * 6.2831853f;
    return Vector3(std::cos(angle), 0.0f, std::sin(angle)) * speed;
}

void BM_ContactStep(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const float half = 0.5f * std::sqrt(static_cast<float>(count) / 0.25f);
    WalkingBodies bodies(half);
    unsigned seed = 12345;
    for (int i = 0; i < count; ++i) {
        const Vector3 position{(2.0f * Unit(seed) - 1.0f) * half, 0.0f, (2.0f * Unit(seed) - 1.0f) * half};
        bodies.Add(position, 0.5f, 0, Heading(seed, 0.05f));
    }
    MeasureContactSteps(state, bodies, LayerMatrix(), count);
}
BENCHMARK(BM_ContactStep)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The shape of a match on the city: a quarter of the characters walk alone on a layer that
// ignores itself; the rest stand packed in six crowds (about 40 a square unit), each on a layer
// of its own that ignores itself, and each crowd moves as one; 25 large static circles (the
// buildings' triggers) meet every layer.
void BM_CityContactStep(benchmark::State& state) {
    constexpr int kCrowds = 6;
    constexpr int kFirstCrowdLayer = 13;
    constexpr int kLoneLayer = 21;
    constexpr float kHalf = 85.0f;
    const auto count = static_cast<int>(state.range(0));
    WalkingBodies bodies(kHalf);
    LayerMatrix layers;
    layers.Set(kLoneLayer, kLoneLayer, false);
    for (int x = -2; x <= 2; ++x) {
        for (int z = -2; z <= 2; ++z) {
            bodies.Add({34.0f * static_cast<float>(x), 0.0f, 34.0f * static_cast<float>(z)}, 15.0f, 0,
                       Vector3(0.0f));
        }
    }
    unsigned seed = 4321;
    const int lone = count / 4;
    for (int i = 0; i < lone; ++i) {
        const Vector3 position{(2.0f * Unit(seed) - 1.0f) * kHalf, 0.0f, (2.0f * Unit(seed) - 1.0f) * kHalf};
        bodies.Add(position, 0.5f, kLoneLayer, Heading(seed, 0.05f));
    }
    for (int crowd = 0; crowd < kCrowds; ++crowd) {
        const int layer = kFirstCrowdLayer + crowd;
        layers.Set(layer, layer, false);
        const Vector3 centre{(2.0f * Unit(seed) - 1.0f) * 60.0f, 0.0f, (2.0f * Unit(seed) - 1.0f) * 60.0f};
        const Vector3 velocity = Heading(seed, 0.05f);
        const int members = (count - lone) / kCrowds;
        const float side = std::sqrt(static_cast<float>(members) / 40.0f);
        for (int i = 0; i < members; ++i) {
            const Vector3 offset{(Unit(seed) - 0.5f) * side, 0.0f, (Unit(seed) - 0.5f) * side};
            bodies.Add(centre + offset, 0.5f, layer, velocity);
        }
    }
    MeasureContactSteps(state, bodies, layers, count + 25);
}
BENCHMARK(BM_CityContactStep)->Arg(2000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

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
        if (!agent.SetDestination({9990.0f, 0.0f, object.transform().position().z})) {
            state.SkipWithError("a walker has no route along the street");
            return;
        }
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

void BM_RouteSearch(benchmark::State& state) {
    const WalkableMap map(test_support::BlockCityDesc());
    PathFinder finder(map);
    struct Request {
        Vector2 from;
        Vector2 to;
    };
    std::vector<Request> requests;
    unsigned seed = 4242;
    const auto streetPoint = [&] {
        for (;;) {
            const Vector2 point(Unit(seed) * 180.0f - 90.0f, Unit(seed) * 180.0f - 90.0f);
            if (map.IsWalkable(point)) {
                return point;
            }
        }
    };
    // Without places every request joins two fresh points: more pairs of cells than the finder
    // keeps routes for, so each request is a search. With places, requests join two of them, as
    // crowds walk between a city's crossings.
    const auto places = static_cast<std::size_t>(state.range(0));
    std::vector<Vector2> placePoints;
    while (placePoints.size() < places) {
        placePoints.push_back(streetPoint());
    }
    const auto end = [&] {
        return places == 0
                   ? streetPoint()
                   : placePoints[static_cast<std::size_t>(Unit(seed) * static_cast<float>(places)) % places];
    };
    while (requests.size() < 8192) {
        const Vector2 from = end();
        requests.push_back({from, end()});
    }
    std::vector<Vector2> corners;
    for (const Request& request : requests) {  // warm: the buffers reach their size
        finder.FindPath(request.from, request.to, corners);
    }

    const std::uint64_t before = bench::AllocationCount();
    std::size_t next = 0;
    std::size_t cornerCount = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const Request& request = requests[next];
        next = (next + 1) % requests.size();
        benchmark::DoNotOptimize(finder.FindPath(request.from, request.to, corners));
        cornerCount += corners.size();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    Report(state, took.count(), 1, bench::AllocationCount() - before, "ns_per_route");
    state.counters["corners_per_route"] =
        static_cast<double>(cornerCount) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RouteSearch)->ArgName("places")->Arg(0)->Arg(36)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
