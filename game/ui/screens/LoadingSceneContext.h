#pragma once

#include <string>
#include <tuple>

#include "platform/binding/BindingContext.h"
#include "platform/binding/BoundProperties.h"
#include "platform/tween/TweenRunner.h"

namespace engine {
class CanvasGroup;
}

namespace crowd {

class IRandomService;
class LoadingSceneProgressSignal;
class SceneChangeSignal;
struct Quotes;

// The bound properties, in binding order.
#define CROWD_LOADING_SCENE_PROPERTIES(VALUE, PART)                              \
    VALUE(float, LoadProgress, loadProgress, 0.0f)                               \
    VALUE(bool, IsCanvasEnabled, isCanvasEnabled, true)                          \
    /* Written by the view; without a group the fades only keep their timing. */ \
    VALUE(engine::CanvasGroup*, CanvasGroup, canvasGroup, nullptr)               \
    VALUE(std::string, QuoteText, quoteText)

// The view model of the loading screen: a quote picked once, a canvas that fades in when a scene
// change begins and out after it has ended, and a progress bar that moves smoothly towards each
// reported progress. Its handlers are bound to the scene-change signals by its installer; it
// subscribes to nothing itself. Its tweens run on `runner` and end with the view model.
class LoadingSceneContext final : public binding::BindingContext {
public:
    // An empty `quotes` shows no quote.
    LoadingSceneContext(const Quotes& quotes, IRandomService& randomService,
                        tween::TweenRunner& runner = tween::TweenRunner::shared());
    ~LoadingSceneContext() override;

    static auto Bindings() {
        return CROWD_BOUND_BINDINGS(LoadingSceneContext, CROWD_LOADING_SCENE_PROPERTIES);
    }

    CROWD_BOUND_ACCESSORS(CROWD_LOADING_SCENE_PROPERTIES)

    // A change that begins shows the screen (fading in over 1 s) and resets the bar; one that has
    // ended keeps the screen for 1 s, fades it out over 1 s and then switches the canvas off. A
    // change that begins while a fade-out is pending cancels that fade-out.
    void OnSceneChangedSlot(const SceneChangeSignal& signal);
    // Brings the bar to the target of the tween still running, then moves it to the new value
    // over 1 s.
    void OnSceneLoadProgressChangedSlot(const LoadingSceneProgressSignal& signal);

private:
    // A tween of the canvas group's alpha to `to`, which reads and writes the group of the moment.
    tween::FloatTween CanvasFade(float to);
    void PlayCanvasTween(tween::Sequence sequence);

    CROWD_BOUND_FIELDS(CROWD_LOADING_SCENE_PROPERTIES)
    tween::TweenRunner& _runner;
    tween::TweenHandle _loadBarTweener;
    tween::TweenHandle _canvasTweener;
};

}  // namespace crowd
