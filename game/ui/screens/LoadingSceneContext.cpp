/*
 * Drives the loading screen with two independent tweens, one for the canvas alpha and one for the
 * progress bar. Scene changes build a fade sequence that replaces the canvas tween; progress
 * reports finish the bar's tween and start the next from there. Both handles are kept so that a
 * running tween can be replaced, or killed with the object.
 */
#include "game/ui/screens/LoadingSceneContext.h"

#include <utility>

#include "game/shell/services/IRandomService.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/signals/Signals.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace crowd {
namespace {

constexpr float kFadeSeconds = 1.0f;
constexpr float kShownAfterChangeSeconds = 1.0f;
constexpr float kProgressSeconds = 1.0f;

}  // namespace

LoadingSceneContext::LoadingSceneContext(const Quotes& quotes, IRandomService& randomService,
                                         tween::TweenRunner& runner)
    : _runner(runner) {
    const int count = static_cast<int>(quotes.Lines.size());
    if (count > 0)
        QuoteText(quotes.Lines[static_cast<std::size_t>(randomService.Range(0, count))]);
}

LoadingSceneContext::~LoadingSceneContext() {
    // The tweens write into this object through their callbacks.
    _runner.Kill(_loadBarTweener);
    _runner.Kill(_canvasTweener);
}

void LoadingSceneContext::OnSceneChangedSlot(const SceneChangeSignal& signal) {
    tween::Sequence fade;
    if (signal.State()) {
        IsCanvasEnabled(true);
        fade.Append(CanvasFade(1.0f));
        PlayCanvasTween(std::move(fade));
        LoadProgress(0.0f);
    } else {
        // The canvas goes off only on completion, 2 s after the change ended (1 s shown, 1 s
        // fading); earlier would cut the fade short.
        fade.AppendInterval(kShownAfterChangeSeconds).Append(CanvasFade(0.0f)).OnComplete([this] {
            IsCanvasEnabled(false);
        });
        PlayCanvasTween(std::move(fade));
    }
}

void LoadingSceneContext::OnSceneLoadProgressChangedSlot(const LoadingSceneProgressSignal& signal) {
    // After reports of 0.3 and 0.7, the bar jumps to 0.3 and then moves to 0.7.
    _runner.Complete(_loadBarTweener);
    _loadBarTweener =
        _runner.To([this] { return LoadProgress(); }, [this](float value) { LoadProgress(value); },
                   signal.Value(), kProgressSeconds, [this] { _loadBarTweener = {}; });
}

void LoadingSceneContext::PlayCanvasTween(tween::Sequence sequence) {
    // Two canvas tweens at once would both write the alpha, and an old fade-out could switch off a
    // canvas just shown again.
    _runner.Kill(_canvasTweener);
    _canvasTweener = _runner.Play(std::move(sequence));
}

tween::FloatTween LoadingSceneContext::CanvasFade(float to) {
    tween::FloatTween fade;
    // Without a group the start equals the target, so the tween changes nothing.
    fade.get = [this, to] {
        const engine::CanvasGroup* group = CanvasGroup();
        return group != nullptr ? group->alpha() : to;
    };
    fade.set = [this](float alpha) {
        if (engine::CanvasGroup* group = CanvasGroup())
            group->alpha(alpha);
    };
    fade.to = to;
    fade.duration = kFadeSeconds;
    return fade;
}

}  // namespace crowd
