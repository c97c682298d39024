/*
 * Makes TweenAnimation known to the engine's component types under its name, with a callback that
 * hands the editor fields to ReadFields.
 */
#include "platform/tween/TweenComponents.h"

#include "platform/engine/ComponentTypes.h"
#include "platform/tween/TweenAnimation.h"

namespace tween {

void RegisterTweenComponents(engine::ComponentTypes& types) {
    types.Register<TweenAnimation>(
        "TweenAnimation",
        [](TweenAnimation& animation, const engine::FieldReader& fields) { animation.ReadFields(fields); });
}

}  // namespace tween
