#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ComponentTypes.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"

namespace engine {

// The phases of a frame that other libraries own; they register their step as a hook.
enum class FramePhase {
    Input,       // input devices
    Update,      // per-frame hooks, in registration order (the input controller, then the runner)
    Contacts,    // the trigger-contact step
    Scheduler,   // timed routines
    Tweens,      // tweens
    Navigation,  // navigation agents
    Present,     // after the views: what the frame shows is final (drawing, the text of the screens)
};

struct EngineSettings {
    std::filesystem::path assetsFolder = "assets";
    FrameClockSettings clock;
    // Run() waits for each frame's turn on the wall clock while the clock keeps its fixed step, so
    // a person sees the simulation at its own pace and it stays reproducible.
    bool paced = false;
    // Seconds of the run per second of the wall clock, in real-time and paced mode: above 1 the run
    // goes faster than a person could follow, so that tests of a whole run do not wait for it.
    double wallClockRate = 1.0;
};

// The variable that sets the wall clock rate of a run of the game.
inline constexpr const char* kWallClockRateVariable = "CROWD_CLOCK_RATE";
// The rate kWallClockRateVariable gives: 1 when it is unset. Raises std::invalid_argument, naming
// the variable, for a value that is not a number above 0.
double WallClockRateFromEnvironment();

using HookId = std::uint64_t;

// The headless engine and its frame loop. One frame runs, in this order:
//   1. the clock advances; the debug lines of the previous frame go;
//   2. scene loads and unloads in progress take one step;
//   3. components that became active and enabled since the last frame start (Start);
//   4. the hooks of FramePhase Input, Update, Contacts, Scheduler, Tweens, Navigation, each phase
//      in registration order;
//   5. the views: Update() of every active and enabled component, scene by scene in load order;
//   6. the hooks of FramePhase Present, in registration order;
//   7. objects and components destroyed during the frame go (OnDisable, OnDestroy).
// An exception escaping a hook or a component call is written to the console as an error line;
// the frame goes on with the next hook, and the loop with the next frame.
// The engine installs its own trigger-contact step and navigation step (with their component
// types) when it is made; the other phases belong to their owners.
class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    FrameClock& clock() { return _clock; }
    ComponentTypes& componentTypes() { return _componentTypes; }
    Resources& resources() { return _resources; }
    SceneManager& scenes() { return _scenes; }

    // `owner` names what the hook belongs to (a step, a scene's view) in the error line of an
    // exception that escapes it; the line names the phase in any case.
    HookId AddHook(FramePhase phase, std::function<void()> hook, std::string owner = {});
    void RemoveHook(HookId id);

    // One frame with the clock's step (in real-time mode: with the wall time since the last frame).
    void RunFrame();
    // Runs frames until Quit() is called (or `maximumFrames` have run, when not 0); in real-time
    // or paced mode each frame is paced to the fixed step.
    void Run(std::size_t maximumFrames = 0);
    void Quit() { _quitRequested = true; }

private:
    static constexpr std::size_t kPhaseCount = 7;

    struct Hook {
        HookId id;
        std::function<void()> step;
        std::string owner;
        bool removed = false;
    };

    void RunHooks(FramePhase phase);
    static void ReportFailedHook(FramePhase phase, const Hook& hook, const char* what);
    void DropRemovedHooks();
    double WallSecondsSinceLastFrame();

    FrameClock _clock;
    ComponentTypes _componentTypes;
    Resources _resources;
    SceneManager _scenes;
    std::array<std::vector<std::unique_ptr<Hook>>, kPhaseCount> _hooks;
    HookId _nextHookId = 1;
    bool _runningHooks = false;
    bool _paced;
    double _wallClockRate;
    bool _quitRequested = false;
    std::int64_t _lastFrameNanoseconds = -1;
};

}  // namespace engine
