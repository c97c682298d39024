#include "fuzz/EngineAssetFuzzer.h"

#include "game/gameplay/scripts/MatchScripts.h"
#include "game/gameplay/views/CameraScripts.h"
#include "game/gameplay/views/CrowdScripts.h"
#include "game/gameplay/views/ViewScripts.h"

namespace fuzz {

const engine::ComponentTypes& GameComponentTypes() {
    static const std::unique_ptr<engine::ComponentTypes> types = [] {
        auto registered = std::make_unique<engine::ComponentTypes>();
        crowd::RegisterViewScripts(*registered);
        crowd::RegisterCrowdScripts(*registered);
        crowd::RegisterMatchScripts(*registered);
        crowd::RegisterCameraScripts(*registered);
        return registered;
    }();
    return *types;
}

}  // namespace fuzz
