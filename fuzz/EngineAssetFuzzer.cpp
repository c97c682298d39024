#include "fuzz/EngineAssetFuzzer.h"

#include "game/gameplay/scripts/MatchScripts.h"
#include "game/gameplay/scripts/SceneScripts.h"
#include "game/gameplay/views/CameraScripts.h"
#include "game/gameplay/views/CrowdScripts.h"
#include "game/gameplay/views/ViewScripts.h"
#include "game/ui/bindings/ScreenBindings.h"
#include "game/wiring/SceneContainers.h"
#include "platform/binding/BindingComponents.h"
#include "platform/engine/Engine.h"
#include "platform/tween/TweenComponents.h"

namespace fuzz {

// Those of an engine (its own, navigation and trigger contacts included) with every type the game
// adds, so that the game's scenes load whole, as they do in the game.
const engine::ComponentTypes& GameComponentTypes() {
    static engine::Engine* const game = [] {
        auto* made = new engine::Engine;  // never destroyed: the loads of every input use its types
        engine::ComponentTypes& types = made->componentTypes();
        binding::RegisterBindingComponents(types);
        tween::RegisterTweenComponents(types);
        crowd::RegisterScreenBindings(types);
        crowd::RegisterViewScripts(types);
        crowd::RegisterCrowdScripts(types);
        crowd::RegisterMatchScripts(types);
        crowd::RegisterCameraScripts(types);
        crowd::RegisterSceneScripts(types);
        crowd::RegisterSceneInstallers(types);
        return made;
    }();
    return game->componentTypes();
}

}  // namespace fuzz
