#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/engine/FieldReader.h"

namespace crowd::test_support {

// For engines that load the game's scenes without building their containers: the installers the
// scenes carry read their references and bind nothing.
class SceneInstallerStandIn final : public engine::Component {};

inline void RegisterSceneInstallerStandIns(engine::ComponentTypes& types) {
    types.Register<SceneInstallerStandIn>("LoadingSceneInstaller");
    types.Register<SceneInstallerStandIn>("EcsSceneInstaller");
    types.Register<SceneInstallerStandIn>("GameSceneInstaller", [](auto&, const engine::FieldReader& fields) {
        fields.ReadComponents<engine::Component>("_posParkers");
        for (const char* field : {"_camView", "_roadPoints", "_playerViews"})
            fields.ReadComponent(field);
    });
}

}  // namespace crowd::test_support
