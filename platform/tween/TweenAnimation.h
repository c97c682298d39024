#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenRunner.h"

namespace engine {
class CanvasGroup;
class FieldReader;
class IViewEventHandler;
}  // namespace engine

namespace tween {

// A tween animation placed on a scene object in the editor: it moves one property of the object
// between a start and an end value over its duration, playing forwards (start to end) or backwards
// (back to the start), on the shared runner. Kinds:
//   Fade   the alpha of a canvas group (the target, or the one on the object)   "from", "to": 0..1
//   Scale  the object's uniform local scale                                      "from", "to"
//   Move   the object's local position                                           "from", "to": [x, y, z]
// Editor fields: "kind", "from", "to", "duration" (> 0), "ease" (default OutQuad), "target"
// (Fade only), "autoPlay" (restart when it first starts; default false), and the view parts
// told when it reaches its end playing forwards ("onCompleted") or its start playing backwards
// ("onRewound"), as lists of component references.
class TweenAnimation : public engine::Component, private IPlayable {
public:
    enum class Kind { Fade, Scale, Move };

    TweenAnimation() = default;
    ~TweenAnimation() override;

    void ReadFields(const engine::FieldReader& fields);

    // Plays forwards from the start.
    void Restart();
    // Plays backwards from where it is to the start.
    void PlayBackwards();
    // Jumps to the end of the way it plays (or last played) and tells that end's listeners.
    void Complete();

    bool isPlaying() const { return _playing; }
    bool isBackwards() const { return _backwards; }
    // Seconds from the start, 0 to the duration.
    float elapsed() const { return _elapsed; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool Advance(float deltaTime) override;
    void Apply();
    void Finish();

    Kind _kind = Kind::Scale;
    engine::Vector3 _from{0.0f};
    engine::Vector3 _to{0.0f};
    float _duration = 1.0f;
    Ease _ease = kDefaultEase;
    engine::CanvasGroup* _group = nullptr;
    bool _autoPlay = false;
    std::vector<engine::IViewEventHandler*> _onCompleted;
    std::vector<engine::IViewEventHandler*> _onRewound;

    float _elapsed = 0.0f;
    bool _playing = false;
    bool _backwards = false;
};

}  // namespace tween
