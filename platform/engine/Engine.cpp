/*
 * Drives the frame loop: Run paces and repeats RunFrame, which advances the clock, steps the
 * scenes and runs the hooks phase by phase. Hooks are kept in one list per phase, and
 * _runningHooks decides whether a removal erases at once or only marks the hook for the end of the
 * frame. Exceptions from hooks are turned into console lines here, so a failing hook does not stop
 * the ones after it.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/engine/BuiltInComponents.h"
#include "platform/engine/Console.h"
#include "platform/engine/DebugDraw.h"
#include "platform/engine/navigation/Navigation.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/ui/UserInterfaceComponents.h"

namespace engine {
namespace {

// Indexed by the numeric value of FramePhase, so the names must stay in the order of the
// enumerators.
constexpr std::array kPhaseNames{"Input",  "Update",     "Contacts", "Scheduler",
                                 "Tweens", "Navigation", "Present"};

std::int64_t NowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// Members are built in declaration order, so _componentTypes exists before _resources takes it,
// and _resources before _scenes does.
Engine::Engine(EngineSettings settings)
    : _clock(settings.clock),
      _resources(std::move(settings.assetsFolder), _componentTypes),
      _scenes(_resources),
      _paced(settings.paced),
      _wallClockRate(settings.wallClockRate) {
    RegisterBuiltInComponents(_componentTypes);
    RegisterUserInterfaceComponents(_componentTypes);
    Physics::Install(*this);
    Navigation::Install(*this);
}

// The scenes go first: their components' last calls may still reach the hooks and resources.
Engine::~Engine() {
    _scenes.UnloadAll();
}

HookId Engine::AddHook(FramePhase phase, std::function<void()> hook, std::string owner) {
    const HookId id = _nextHookId++;
    // Each hook gets its own heap allocation, so a reference to it survives the growth of the
    // vector.
    _hooks[static_cast<std::size_t>(phase)].push_back(
        std::make_unique<Hook>(Hook{id, std::move(hook), std::move(owner)}));
    return id;
}

// Marks the hook and erases it only outside the hook phases. Erasing during a frame could shift
// the indexes RunHooks is using and destroy the function being executed. An unknown id matches
// nothing and is ignored.
void Engine::RemoveHook(HookId id) {
    for (auto& phase : _hooks) {
        for (auto& hook : phase) {
            if (hook->id == id)
                hook->removed = true;
        }
    }
    if (!_runningHooks)
        DropRemovedHooks();
}

void Engine::DropRemovedHooks() {
    for (auto& phase : _hooks)
        std::erase_if(phase, [](const std::unique_ptr<Hook>& hook) { return hook->removed; });
}

void Engine::RunHooks(FramePhase phase) {
    auto& hooks = _hooks[static_cast<std::size_t>(phase)];
    // By index, over the hooks registered before the phase began; hooks live behind stable
    // pointers, so a hook may add or remove hooks while it runs.
    const std::size_t registered = hooks.size();
    // A hook added to the running phase first runs in the next frame; one added to a later phase
    // still runs in this frame.
    for (std::size_t i = 0; i < registered; ++i) {
        Hook& hook = *hooks[i];
        if (hook.removed)
            continue;
        try {
            hook.step();
        } catch (const std::exception& error) {
            ReportFailedHook(phase, hook, error.what());
        } catch (...) {
            ReportFailedHook(phase, hook, nullptr);
        }
    }
}

void Engine::ReportFailedHook(FramePhase phase, const Hook& hook, const char* what) {
    std::string line = "Exception in the ";
    line += kPhaseNames[static_cast<std::size_t>(phase)];
    line += " frame hook";
    if (!hook.owner.empty())
        line += " of " + hook.owner;
    if (what != nullptr)
        line += std::string(": ") + what;
    Console::Error(line);
}

void Engine::RunFrame() {
    _clock.Advance(_clock.isRealTime() ? WallSecondsSinceLastFrame() : 0.0);
    DebugDraw::Clear();
    _scenes.StepOperations();
    _scenes.StartPending();
    // Stays true across UpdateAll as well, so hooks removed by a component's Update also wait for
    // DropRemovedHooks below.
    _runningHooks = true;
    for (FramePhase phase : {FramePhase::Input, FramePhase::Update, FramePhase::Contacts,
                             FramePhase::Scheduler, FramePhase::Tweens, FramePhase::Navigation}) {
        RunHooks(phase);
    }
    _scenes.UpdateAll();
    RunHooks(FramePhase::Present);
    _runningHooks = false;
    DropRemovedHooks();
    _scenes.DestroyPending();
}

void Engine::Run(std::size_t maximumFrames) {
    // A Quit() made before this call is forgotten; one made during a frame lets that frame finish
    // and then ends the loop.
    _quitRequested = false;
    using Clock = std::chrono::steady_clock;
    // Wall time per frame: a fixed step of 1/60 s at a rate of 2 gives 1/120 s.
    const auto step = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(_clock.fixedStep() / _wallClockRate));
    // A loop that falls further behind than this starts its pace again instead of rushing to catch up.
    const auto maximumLag = step * 8;
    auto nextFrame = Clock::now();
    for (std::size_t frame = 0; !_quitRequested && (maximumFrames == 0 || frame < maximumFrames); ++frame) {
        if (_clock.isRealTime() || _paced) {
            std::this_thread::sleep_until(nextFrame);
            // After a stall of 20 steps the next turn is moved up to 8 steps ago; turns in the
            // past do not sleep, so only about 8 frames are hurried.
            nextFrame = std::max(nextFrame + step, Clock::now() - maximumLag);
        }
        RunFrame();
    }
}

double Engine::WallSecondsSinceLastFrame() {
    const std::int64_t now = NowNanoseconds();
    // The negative start value marks that no frame has been timed yet, so the first frame takes
    // the fixed step.
    const double elapsed = _lastFrameNanoseconds < 0
                               ? _clock.fixedStep()
                               : double(now - _lastFrameNanoseconds) * 1e-9 * _wallClockRate;
    _lastFrameNanoseconds = now;
    return elapsed;
}

double WallClockRateFromEnvironment() {
    const char* text = std::getenv(kWallClockRateVariable);
    if (text == nullptr)
        return 1.0;
    char* end = nullptr;
    const double rate = std::strtod(text, &end);
    // Refuses empty text (nothing parsed), "2x" (characters left over), "inf" or "nan", and 0 or
    // less, by which Run could not divide a step.
    if (end == text || *end != '\0' || !std::isfinite(rate) || rate <= 0.0)
        throw std::invalid_argument(std::string(kWallClockRateVariable) +
                                    ": expected a number above 0, not \"" + text + "\"");
    return rate;
}

}  // namespace engine
