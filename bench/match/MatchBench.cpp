// The whole frame of a running match on the demo city (the full system list, the contact and
// navigation steps and the views) at raised pedestrian counts, one whole headless match, and the
// heap over many matches in a row.
#define CROWD_COUNT_ALLOCATIONS
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <streambuf>

#include "app/GameHost.h"
#include "bench/support/AllocationCounter.h"
#include "platform/engine/Console.h"

namespace {

// Drops the console lines (the pool's growth notes) so that only the game's work is timed.
class SilentConsole final : public engine::IConsoleSink {
public:
    void Write(engine::ConsoleLevel, std::string_view) override {}
};

// What the executable prints headless (the screens as text, the match's lines), read and dropped.
class DroppedOutput final : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char_type*, std::streamsize count) override { return count; }
};

DroppedOutput g_droppedOutput;
std::ostream g_printed(&g_droppedOutput);

crowd::HostOptions BenchOptions() {
    crowd::HostOptions options;
    options.assetsFolder = std::filesystem::path(CROWD_SOURCE_DIR) / "assets";
    options.seed = 1;
    options.dataDirectory = std::filesystem::temp_directory_path() / "crowd-match-bench";
    options.input = {crowd::InputSource::Kind::Script, options.assetsFolder / "input/DefaultRun.json"};
    return options;
}

// Many frames are measured, so that a rare burst of allocations (a buffer growing past its size)
// shows: besides the mean, the largest count seen in any one frame is reported.
void MeasureMatchFrames(benchmark::State& state, std::ostream* out) {
    SilentConsole silent;
    engine::IConsoleSink* previous = engine::Console::SetSink(&silent);
    const int people = static_cast<int>(state.range(0));
    crowd::GameHost host(BenchOptions(), out, [people](crowd::SettingsAsset& settings) {
        settings.SpawnerSettings.InitialCount = people;
        settings.SpawnerSettings.MaxCount = people;
        settings.CharPool.ObjectCount = people + settings.GeneralSettings.PlayerCount;
        settings.GeneralSettings.MatchTimeSeconds = 1.0e6f;  // the match outlasts the measurement
    });
    host.StartMatch();
    // Warm: 20 seconds of the match, in which every pedestrian walks, the crowds form and each
    // slot's records reach their working number (a slot first carried by more than a few
    // entities at once makes room for all of them then, once).
    for (int frame = 0; frame < 1200; ++frame)
        host.engine().RunFrame();

    // The frames are also timed in three blocks, early to late in the play: a frame that grows
    // as the crowds do shows there, where the mean alone would hide it.
    using Clock = std::chrono::steady_clock;
    constexpr std::size_t kBlocks = 3;
    std::array<Clock::duration, kBlocks> blockTime{};
    std::array<std::int64_t, kBlocks> blockFrames{};
    const std::int64_t blockLength = std::max<std::int64_t>(state.max_iterations / kBlocks, 1);
    std::int64_t frame = 0;
    const std::uint64_t allocationsBefore = bench::AllocationCount();
    std::uint64_t worstFrame = 0;
    for (auto _ : state) {
        const std::uint64_t frameBefore = bench::AllocationCount();
        const Clock::time_point start = Clock::now();
        host.engine().RunFrame();
        const auto block =
            static_cast<std::size_t>(std::min<std::int64_t>(frame++ / blockLength, kBlocks - 1));
        blockTime[block] += Clock::now() - start;
        ++blockFrames[block];
        worstFrame = std::max(worstFrame, bench::AllocationCount() - frameBefore);
    }
    constexpr std::array<const char*, kBlocks> kBlockNames = {"early ms", "middle ms", "late ms"};
    for (std::size_t block = 0; block < kBlocks; ++block) {
        state.counters[kBlockNames[block]] =
            std::chrono::duration<double, std::milli>(blockTime[block]).count() /
            static_cast<double>(std::max<std::int64_t>(blockFrames[block], 1));
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - allocationsBefore) /
                           static_cast<double>(state.iterations()));
    state.counters["most allocs in a frame"] = static_cast<double>(worstFrame);
    state.counters["characters"] = people;
    engine::Console::SetSink(previous);
}

void BM_MatchFrame(benchmark::State& state) {
    MeasureMatchFrames(state, nullptr);
}
BENCHMARK(BM_MatchFrame)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(10000)
    ->Arg(50000)
    ->Iterations(3000)
    ->Unit(benchmark::kMillisecond);

// As the executable runs headless: the host prints the screens as text and the match's lines.
void BM_MatchFramePrinting(benchmark::State& state) {
    MeasureMatchFrames(state, &g_printed);
}
BENCHMARK(BM_MatchFramePrinting)->Arg(2000)->Iterations(3000)->Unit(benchmark::kMillisecond);

// One whole default match (90 seconds of match time at the fixed step), set-up included.
void MeasureWholeMatch(benchmark::State& state, std::ostream* out) {
    SilentConsole silent;
    engine::IConsoleSink* previous = engine::Console::SetSink(&silent);
    double matchSeconds = 0.0;
    for (auto _ : state) {
        crowd::GameHost host(BenchOptions(), out);
        host.PlayMatch(1, 1);
        matchSeconds = host.settings().GeneralSettings.MatchTimeSeconds;
    }
    // Match seconds per second of work: how many times faster than real time the match runs.
    state.counters["times real time"] = benchmark::Counter(
        matchSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    engine::Console::SetSink(previous);
}

void BM_WholeMatch(benchmark::State& state) {
    MeasureWholeMatch(state, nullptr);
}
BENCHMARK(BM_WholeMatch)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WholeMatchPrinting(benchmark::State& state) {
    MeasureWholeMatch(state, &g_printed);
}
BENCHMARK(BM_WholeMatchPrinting)->Unit(benchmark::kMillisecond)->Iterations(3);

// The heap in use, as the C library counts it (its arenas and the blocks it maps apart).
double HeapBytesInUse() {
    const struct mallinfo2 heap = ::mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// Matches played one after the other by one run, as `crowd --matches N` plays them headless: the
// heap after a few warm matches against the heap after all of them. A run keeps nothing per match,
// so the difference per match is about zero; what grows with every match shows here.
void BM_MatchesInARow(benchmark::State& state) {
    constexpr int kWarmMatches = 5;
    SilentConsole silent;
    engine::IConsoleSink* previous = engine::Console::SetSink(&silent);
    const int matches = static_cast<int>(state.range(0));
    double heapAfterWarming = 0.0;
    double heapAtTheEnd = 0.0;
    for (auto _ : state) {
        crowd::GameHost host(BenchOptions(), nullptr, [](crowd::SettingsAsset& settings) {
            settings.GeneralSettings.MatchTimeSeconds = 10.0f;  // many matches in little time
        });
        const int total = kWarmMatches + matches;
        for (int match = 1; match <= total; ++match) {
            host.PlayMatch(match, total);
            if (match == kWarmMatches)
                heapAfterWarming = HeapBytesInUse();
        }
        heapAtTheEnd = HeapBytesInUse();
    }
    state.counters["heap MB after warming"] = heapAfterWarming / 1e6;
    state.counters["heap bytes per match"] = (heapAtTheEnd - heapAfterWarming) / matches;
    engine::Console::SetSink(previous);
}
BENCHMARK(BM_MatchesInARow)->Arg(1000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
