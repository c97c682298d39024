/*
 * Moves one property of a scene object by an elapsed time that the shared runner counts up or
 * down. Restart and PlayBackwards register the animation with the runner, whose steps call
 * Advance. Advance writes the eased value through Apply until a bound is reached; then Complete
 * writes the end value and Finish deregisters and calls the listeners. ReadFields has to come
 * first, as a fade writes through the group it finds.
 */
#include "platform/tween/TweenAnimation.h"

#include "platform/engine/FieldReader.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/ViewEvent.h"

namespace tween {
namespace {

TweenAnimation::Kind ReadKind(const engine::FieldReader& fields) {
    const std::string kind = fields.ReadString("kind");
    if (kind == "Fade")
        return TweenAnimation::Kind::Fade;
    if (kind == "Scale")
        return TweenAnimation::Kind::Scale;
    if (kind == "Move")
        return TweenAnimation::Kind::Move;
    fields.Fail("kind", R"(expected "Fade", "Scale" or "Move")");
}

}  // namespace

TweenAnimation::~TweenAnimation() {
    // The runner holds a bare pointer to this object, so its entry must go before the object does.
    TweenRunner::shared().Stop(*this);
}

void TweenAnimation::ReadFields(const engine::FieldReader& fields) {
    _kind = ReadKind(fields);
    if (_kind == Kind::Move) {
        _from = fields.ReadVector3("from");
        _to = fields.ReadVector3("to");
    } else {
        // Fade and Scale take one number each, and Apply reads only x back for them.
        _from = engine::Vector3(fields.ReadFloat("from"));
        _to = engine::Vector3(fields.ReadFloat("to"));
    }
    _duration = fields.ReadFloat("duration");
    // Apply divides by the duration. The negated test refuses NaN as well as zero and negative
    // values.
    if (!(_duration > 0.0f))
        fields.Fail("duration", "must be more than 0");
    const std::string ease = fields.ReadString("ease", "OutQuad");
    const auto named = EaseNamed(ease);
    if (!named)
        fields.Fail("ease", "no ease named '" + ease + "'");
    _ease = *named;
    if (_kind == Kind::Fade) {
        _group = fields.Has("target") ? fields.ReadComponent<engine::CanvasGroup>("target")
                                      : sceneObject().GetComponent<engine::CanvasGroup>();
        if (_group == nullptr)
            fields.Fail("target", "a fade needs a CanvasGroup");
        if (!(_from.x >= 0.0f && _from.x <= 1.0f && _to.x >= 0.0f && _to.x <= 1.0f))
            fields.Fail("to", "a fade runs between alphas from 0 to 1");
    }
    _autoPlay = fields.ReadBool("autoPlay", false);
    if (fields.Has("onCompleted"))
        _onCompleted = fields.ReadComponents<engine::IViewEventHandler>("onCompleted");
    if (fields.Has("onRewound"))
        _onRewound = fields.ReadComponents<engine::IViewEventHandler>("onRewound");
}

void TweenAnimation::Restart() {
    _elapsed = 0.0f;
    _backwards = false;
    _playing = true;
    // Shows the start value at once, without waiting for the runner's next step.
    Apply();
    TweenRunner::shared().Play(*this);
}

void TweenAnimation::PlayBackwards() {
    // The elapsed time stays: stopped 0.3 s into the way, it plays 0.3 s back. At 0 the next
    // advance ends it.
    _backwards = true;
    _playing = true;
    TweenRunner::shared().Play(*this);
}

void TweenAnimation::Complete() {
    _elapsed = _backwards ? 0.0f : _duration;
    Apply();
    Finish();
}

bool TweenAnimation::Advance(float deltaTime) {
    _elapsed += _backwards ? -deltaTime : deltaTime;
    // With a duration of 0.5, going from 0.45 by 0.1 gives 0.55, and Complete sets that back to
    // 0.5.
    if (_elapsed > 0.0f && _elapsed < _duration) {
        Apply();
        return true;
    }
    Complete();
    return false;
}

void TweenAnimation::Apply() {
    const float t = Evaluate(_ease, _elapsed / _duration);
    const engine::Vector3 value = _from + (_to - _from) * t;
    switch (_kind) {
        case Kind::Fade:
            _group->alpha(value.x);
            break;
        case Kind::Scale:
            transform().localScale(value.x);
            break;
        case Kind::Move:
            transform().localPosition(value);
            break;
    }
}

void TweenAnimation::Finish() {
    _playing = false;
    // Deregisters before the listeners run: one of them may call Restart, and a later Stop would
    // take out that new entry.
    TweenRunner::shared().Stop(*this);
    for (engine::IViewEventHandler* handler : _backwards ? _onRewound : _onCompleted)
        handler->OnViewEvent();
}

void TweenAnimation::Start() {
    if (_autoPlay)
        Restart();
}

void TweenAnimation::OnDestroy() {
    _playing = false;
    TweenRunner::shared().Stop(*this);
}

}  // namespace tween
