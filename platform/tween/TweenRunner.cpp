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
    engine.AddHook(
        engine::FramePhase::Tweens, [&clock = engine.clock()] { shared().Step(clock.deltaTime()); },
        "the tweens");
}

TweenHandle TweenRunner::Play(Sequence sequence) {
    std::uint32_t slot = 0;
    if (_free.empty()) {
        slot = static_cast<std::uint32_t>(_running.size());
        _running.emplace_back();
    } else {
        slot = _free.back();
        _free.pop_back();
    }
    Running& running = _running[slot];
    running.sequence = std::move(sequence);
    running.step = 0;
    running.elapsed = 0.0f;
    running.started = false;
    running.live = true;
    running.swept = false;
    running.firstStep = _stepping > 0 ? _stepCount + 1 : 0;
    return {slot, running.generation};
}

TweenHandle TweenRunner::To(std::function<float()> get, std::function<void(float)> set, float to,
                            float duration, std::function<void()> onComplete) {
    return Play(Sequence()
                    .Append({std::move(get), std::move(set), to, duration, kDefaultEase})
                    .OnComplete(std::move(onComplete)));
}

TweenRunner::Running* TweenRunner::Find(TweenHandle handle) {
    return const_cast<Running*>(std::as_const(*this).Find(handle));
}

const TweenRunner::Running* TweenRunner::Find(TweenHandle handle) const {
    if (handle._slot >= _running.size())
        return nullptr;
    const Running& running = _running[handle._slot];
    return running.live && running.generation == handle._generation ? &running : nullptr;
}

bool TweenRunner::IsPlaying(TweenHandle handle) const {
    return Find(handle) != nullptr;
}

void TweenRunner::Complete(TweenHandle handle) {
    if (Running* running = Find(handle))
        Advance(*running, std::numeric_limits<float>::infinity());
}

void TweenRunner::Kill(TweenHandle handle) {
    if (Running* running = Find(handle)) {
        running->live = false;
        ++running->generation;
        Sweep();
    }
}

void TweenRunner::KillAll() {
    for (Running& running : _running) {
        if (running.live) {
            running.live = false;
            ++running.generation;
        }
    }
    std::fill(_playables.begin(), _playables.end(), nullptr);
    Sweep();
}

void TweenRunner::Advance(Running& running, float deltaTime) {
    const std::uint32_t generation = running.generation;
    auto stillLive = [&] { return running.live && running.generation == generation; };
    float left = deltaTime;
    while (stillLive() && running.step < running.sequence._steps.size()) {
        Sequence::Step& step = running.sequence._steps[running.step];
        FloatTween& tween = step.tween;
        if (!running.started) {
            running.from = tween.get ? tween.get() : 0.0f;
            running.started = true;
        }
        const float remaining = step.seconds - running.elapsed;
        const bool ends = !(left < remaining);
        running.elapsed = ends ? step.seconds : running.elapsed + left;
        if (tween.set) {
            const float t = ends || step.seconds <= 0.0f ? 1.0f : running.elapsed / step.seconds;
            tween.set(running.from + (tween.to - running.from) * Evaluate(tween.ease, t));
        }
        if (!ends)
            return;
        left -= std::max(remaining, 0.0f);
        ++running.step;
        running.elapsed = 0.0f;
        running.started = false;
    }
    if (stillLive())
        End(running);
}

void TweenRunner::End(Running& running) {
    running.live = false;
    ++running.generation;
    std::function<void()> onComplete = std::move(running.sequence._onComplete);
    Sweep();
    if (onComplete)
        onComplete();
}

// Frees the slots of ended sequences, unless a step is running (a callback of one of them may be
// running too); the step sweeps when it ends.
void TweenRunner::Sweep() {
    if (_stepping > 0)
        return;
    for (std::uint32_t slot = 0; slot < _running.size(); ++slot) {
        Running& running = _running[slot];
        if (running.live || running.swept)
            continue;
        running.sequence = Sequence();
        running.swept = true;
        _free.push_back(slot);
    }
    std::erase(_playables, nullptr);
}

void TweenRunner::Play(IPlayable& playable) {
    if (!IsPlaying(playable))
        _playables.push_back(&playable);
}

void TweenRunner::Stop(IPlayable& playable) {
    std::replace(_playables.begin(), _playables.end(), &playable, static_cast<IPlayable*>(nullptr));
    Sweep();
}

bool TweenRunner::IsPlaying(const IPlayable& playable) const {
    return std::find(_playables.begin(), _playables.end(), &playable) != _playables.end();
}

void TweenRunner::Step(float deltaTime) {
    ++_stepping;
    ++_stepCount;
    struct EndStep {
        TweenRunner& runner;
        ~EndStep() {
            --runner._stepping;
            runner.Sweep();
        }
    } endStep{*this};
    const std::size_t sequences = _running.size();
    for (std::size_t slot = 0; slot < sequences; ++slot) {
        Running& running = _running[slot];
        if (running.live && running.firstStep <= _stepCount)
            Advance(running, deltaTime);
    }
    const std::size_t playables = _playables.size();
    for (std::size_t i = 0; i < playables; ++i) {
        IPlayable* playable = _playables[i];
        // Only this entry: the listeners of its end may have played it again, as a new entry.
        if (playable != nullptr && !playable->Advance(deltaTime))
            _playables[i] = nullptr;
    }
}

}  // namespace tween
