#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "platform/tween/Sequence.h"

namespace engine {
class Engine;
}

namespace tween {

// Names one sequence of a TweenRunner; a default handle names none, and the handle of a sequence
// that has ended never names a later one.
class TweenHandle {
public:
    TweenHandle() = default;
    friend bool operator==(TweenHandle, TweenHandle) = default;

private:
    friend class TweenRunner;
    TweenHandle(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _generation(generation) {}

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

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
        float elapsed = 0.0f;  // within the current step
        float from = 0.0f;     // the current step's start value
        bool started = false;  // the current step has read its start value
        bool live = false;
        bool swept = true;  // callbacks released, slot free
        std::uint32_t generation = 1;
        std::uint64_t firstStep = 0;  // the first Step that moves it
    };

    Running* Find(TweenHandle handle);
    const Running* Find(TweenHandle handle) const;
    // Moves the sequence on by `deltaTime` (infinite: to its end).
    void Advance(Running& running, float deltaTime);
    void End(Running& running);
    void Sweep();

    std::deque<Running> _running;  // a deque: references stay valid while callbacks start more
    std::vector<std::uint32_t> _free;
    std::vector<IPlayable*> _playables;  // nullptr: stopped during a step
    int _stepping = 0;
    std::uint64_t _stepCount = 0;
};

}  // namespace tween
