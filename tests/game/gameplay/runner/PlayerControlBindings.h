#pragma once

#include <memory>

#include "game/gameplay/runner/EcsSceneInstaller.h"
#include "game/gameplay/views/CameraView.h"
#include "game/shell/input/IInputService.h"
#include "game/shell/input/MappedInputService.h"
#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/InputManager.h"
#include "tests/game/gameplay/MatchTestSupport.h"
#include "tests/game/gameplay/views/CameraTestSupport.h"

namespace crowd::test_support {

// What the camera and input members of the system list take, for a world: the view on the
// scene's "Camera" object (the demo city's camera, added to a scene built by code) and the game's
// input maps with no device, so the stick stays at rest.
class PlayerControlBindings final : public di::Installer {
public:
    explicit PlayerControlBindings(MatchWorld& world)
        : _camera(CameraOf(world)),
          _input(input::LoadInputConfig(CROWD_SOURCE_DIR "/assets/input/InputMaps.json")),
          _service(std::make_shared<MappedInputService>(_input.GetPlayer(0))) {}

    void InstallBindings(di::Container& container) override {
        container.Bind<CameraView>().FromInstance(_camera);
        container.Bind<IInputService>().FromInstance(std::static_pointer_cast<IInputService>(_service));
    }

private:
    static CameraView& CameraOf(MatchWorld& world) {
        engine::SceneObject* camera = world.scene->Find("Camera");
        if (!camera)
            camera = &world.Add(CityCameraJson());
        return *camera->GetComponent<CameraView>();
    }

    CameraView& _camera;
    input::InputManager _input;
    std::shared_ptr<MappedInputService> _service;
};

// Builds and starts the runner over `world` in `container`, as the game scene's container wires it.
inline void StartRunner(di::Container& container, MatchWorld& world, PlayerControlBindings& playerControl) {
    MatchWorldInstaller worldBindings(world);
    EcsSceneInstaller ecsBindings;
    container.Install(worldBindings);
    container.Install(playerControl);
    container.Install(ecsBindings);
    container.Build();
    container.Start();
}

}  // namespace crowd::test_support
