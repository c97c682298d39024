/*
 * Advances sequences and registered playables, once per call of Step. Play puts a sequence in a
 * slot of the handle table, Advance walks it through its steps, and End retires it and calls its
 * completion callback. Callbacks may start or stop entries in the middle of this, so during a step
 * entries are only retired or set to null, and Sweep clears them when the step is over. Nothing
 * here locks, so the calls on one runner belong on one thread.
 */
#include "platform/tween/TweenRunner.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/engine/Engine.h"

namespace tween {

TweenRunner& TweenRunner::shared() {
    static TweenRunner runner;
    return runner;
}

void TweenRunner::Install(engine::Engine& engine) {
    // The hook keeps a reference to the engine's clock and reads the frame time anew at each call.
    engine.AddHook(
        engine::FramePhase::Tweens, [&clock = engine.clock()] { shared().Step(clock.deltaTime()); },
        "the tweens");
}

TweenHandle TweenRunner::Play(Sequence sequence) {
    const TweenHandle handle = _running.Add();
    Running& running = *_running.Find(handle);
    running.sequence = std::move(sequence);
    running.step = 0;
    running.elapsed = 0.0f;
    running.started = false;
    // A sequence started during step 7 gets 8, so the loop in Step passes it over even if its slot
    // is still ahead.
    running.firstStep = _stepping > 0 ? _stepCount + 1 : 0;
    return handle;
}

TweenHandle TweenRunner::To(std::function<float()> get, std::function<void(float)> set, float to,
                            float duration, std::function<void()> onComplete) {
    return Play(Sequence()
                    .Append({std::move(get), std::move(set), to, duration, kDefaultEase})
                    .OnComplete(std::move(onComplete)));
}

bool TweenRunner::IsPlaying(TweenHandle handle) const {
    return _running.Find(handle) != nullptr;
}

void TweenRunner::Complete(TweenHandle handle) {
    // Infinity less any step's length is still infinity, so each step left ends in turn.
    if (_running.Find(handle) != nullptr)
        Advance(handle, std::numeric_limits<float>::infinity());
}

void TweenRunner::Kill(TweenHandle handle) {
    if (_running.Find(handle) != nullptr) {
        _running.Retire(handle);
        Sweep();
    }
}

void TweenRunner::KillAll() {
    for (std::size_t slot = 0; slot < _running.size(); ++slot)
        _running.Retire(_running.HandleOf(slot));
    std::fill(_playables.begin(), _playables.end(), nullptr);
    Sweep();
}

void TweenRunner::Advance(TweenHandle handle, float deltaTime) {
    Running& running = *_running.Find(handle);  // stays in place while callbacks start more
    // Asked again after callbacks, since a getter or setter may kill the very sequence that is
    // being advanced.
    auto stillLive = [&] { return _running.Find(handle) != nullptr; };
    float left = deltaTime;
    while (stillLive() && running.step < running.sequence._steps.size()) {
        Sequence::Step& step = running.sequence._steps[running.step];
        FloatTween& tween = step.tween;
        if (!running.started) {
            // Read when the step begins, not when it was appended, so a second tween starts from
            // where the first left the value.
            running.from = tween.get ? tween.get() : 0.0f;
            running.started = true;
        }
        const float remaining = step.seconds - running.elapsed;
        const bool ends = !(left < remaining);
        running.elapsed = ends ? step.seconds : running.elapsed + left;
        if (tween.set) {
            // An ending step uses exactly 1 instead of a quotient, and a step of no length is
            // never divided by.
            const float t = ends || step.seconds <= 0.0f ? 1.0f : running.elapsed / step.seconds;
            tween.set(running.from + (tween.to - running.from) * Evaluate(tween.ease, t));
        }
        if (!ends)
            return;
        // The time left over goes to the next step: 0.5 s over a 0.2 s pause moves the tween
        // behind it by 0.3 s.
        left -= std::max(remaining, 0.0f);
        ++running.step;
        running.elapsed = 0.0f;
        running.started = false;
    }
    if (stillLive())
        End(handle);
}

void TweenRunner::End(TweenHandle handle) {
    // Moved out first, because the sweep may clear the slot. The sequence is already retired when
    // the callback runs, so its handle no longer counts as playing there.
    std::function<void()> onComplete = std::move(_running.Find(handle)->sequence._onComplete);
    _running.Retire(handle);
    Sweep();
    if (onComplete)
        onComplete();
}

// Frees the slots of ended sequences, unless a step is running (a callback of one of them may be
// running too); the step sweeps when it ends.
void TweenRunner::Sweep() {
    if (_stepping > 0)
        return;
    for (std::size_t slot = 0; slot < _running.size(); ++slot) {
        if (!_running.IsRetired(slot))
            continue;
        _running[slot].sequence = Sequence();
        _running.Recycle(slot);
    }
    std::erase(_playables, nullptr);
}

void TweenRunner::Play(IPlayable& playable) {
    if (!IsPlaying(playable))
        _playables.push_back(&playable);
}

void TweenRunner::Stop(IPlayable& playable) {
    // Nulled, not erased, so that the indexes of a running Step still fit; outside a step the
    // sweep erases it at once.
    std::replace(_playables.begin(), _playables.end(), &playable, static_cast<IPlayable*>(nullptr));
    Sweep();
}

bool TweenRunner::IsPlaying(const IPlayable& playable) const {
    return std::find(_playables.begin(), _playables.end(), &playable) != _playables.end();
}

void TweenRunner::Step(float deltaTime) {
    ++_stepping;
    ++_stepCount;
    // A destructor does this so that a callback that throws still lowers the count; otherwise no
    // later sweep would free anything.
    struct EndStep {
        TweenRunner& runner;
        ~EndStep() {
            --runner._stepping;
            runner.Sweep();
        }
    } endStep{*this};
    const std::size_t sequences = _running.size();
    for (std::size_t slot = 0; slot < sequences; ++slot) {
        if (_running.IsLive(slot) && _running[slot].firstStep <= _stepCount)
            Advance(_running.HandleOf(slot), deltaTime);
    }
    // Entries added while this loop runs lie past the count and wait for the next step. Indexes
    // stay valid when such an addition reallocates the vector.
    const std::size_t playables = _playables.size();
    for (std::size_t i = 0; i < playables; ++i) {
        IPlayable* playable = _playables[i];
        // Only this entry: the listeners of its end may have played it again, as a new entry.
        if (playable != nullptr && !playable->Advance(deltaTime))
            _playables[i] = nullptr;
    }
}

}  // namespace tween
