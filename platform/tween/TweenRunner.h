#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/handles/HandleTable.h"
#include "platform/tween/Sequence.h"

namespace engine {
class Engine;
}

namespace tween {

class TweenRunner;

// Names one sequence of a TweenRunner; a default handle names none, and the handle of a sequence
// that has ended never names a later one.
using TweenHandle = handles::Handle<TweenRunner>;

// Something the runner advances each step until it reports that it is done (a placed animation).
class IPlayable {
public:
    // Advances by `deltaTime` seconds; false once it has finished.
    virtual bool Advance(float deltaTime) = 0;

protected:
    ~IPlayable() = default;
};

// Plays tweens: sequences of pauses and value tweens it owns, and playables that register while
// they play. Step advances everything that was playing when it began (what starts during a step
// first moves in the next one). The process has one shared runner, which Install steps in the
// engine's tweens phase with the frame time; tests may make their own.
//
// Callbacks run on the caller's thread inside Step, Complete or Kill. A value tween reads and
// writes its target through its callbacks: whoever starts one kills it before the target goes.
class TweenRunner {
public:
    TweenRunner() = default;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    static TweenRunner& shared();
    static void Install(engine::Engine& engine);

    TweenHandle Play(Sequence sequence);
    // One value tween from the current value to `to`.
    TweenHandle To(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                   std::function<void()> onComplete = {});

    bool IsPlaying(TweenHandle handle) const;
    // Ends the sequence at once: each step left sets its end value, then the completion callback
    // runs. An ended sequence or an empty handle does nothing.
    void Complete(TweenHandle handle);
    // Stops the sequence where it is, without its completion callback.
    void Kill(TweenHandle handle);
    void KillAll();

    void Play(IPlayable& playable);
    void Stop(IPlayable& playable);
    bool IsPlaying(const IPlayable& playable) const;

    void Step(float deltaTime);

private:
    struct Running {
        Sequence sequence;
        std::size_t step = 0;
        float elapsed = 0.0f;         // within the current step
        float from = 0.0f;            // the current step's start value
        bool started = false;         // the current step has read its start value
        std::uint64_t firstStep = 0;  // the first Step that moves it
    };

    // Moves the sequence on by `deltaTime` (infinite: to its end).
    void Advance(TweenHandle handle, float deltaTime);
    void End(TweenHandle handle);
    void Sweep();

    // An ended sequence keeps its slot, callbacks and all, until the next sweep.
    handles::HandleTable<Running, TweenRunner> _running;
    std::vector<IPlayable*> _playables;  // nullptr: stopped during a step
    int _stepping = 0;
    std::uint64_t _stepCount = 0;
};

}  // namespace tween
