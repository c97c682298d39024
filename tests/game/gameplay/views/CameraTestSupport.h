#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/ecs/Contexts.h"
#include "game/gameplay/views/CameraScripts.h"
#include "game/gameplay/views/CameraView.h"
#include "game/gameplay/views/ViewScripts.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneFileReader.h"

namespace crowd::test_support {

// The object named "Camera" among the roots of the demo city's scene file.
inline nlohmann::json CityCameraJson() {
    const nlohmann::json city =
        engine::SceneFileReader::Parse(std::filesystem::path(CROWD_SOURCE_DIR) / "assets/scenes/City.json");
    for (const nlohmann::json& object : city.at("objects")) {
        if (object.at("name") == "Camera")
            return object;
    }
    throw std::logic_error("the demo city has no camera object");
}

// The editor fields of the camera object's "CameraView".
inline nlohmann::json& CameraViewFields(nlohmann::json& cameraObject) {
    for (nlohmann::json& component : cameraObject.at("components")) {
        if (component.at("type") == "CameraView")
            return component.at("fields");
    }
    throw std::logic_error("the camera object has no CameraView");
}

// The demo city's camera object in a loaded scene, read by an engine that knows the view and
// camera scripts, beside contexts of the test's own (declared first, so that they outlive the
// camera object linked to one of their entities).
class CameraWorld {
public:
    engine::SceneObject& Add(const nlohmann::json& description) {
        engine::SceneFileReader reader("City", engine.resources());
        return scene.Add(reader.ReadObject(description));
    }

    // The player's leader as the entity templates make it, standing at `at`.
    GameEntity& Leader(const engine::Vector3& at) {
        GameEntity& leader = *game.CreateEntity();
        leader.isPlayer(true);
        leader.AddPosition(at);
        return leader;
    }

    // A camera entity as the match reset makes it.
    GameEntity& NewCamera() {
        GameEntity& camera = *game.CreateEntity();
        camera.isCamera(true);
        return camera;
    }

    // Registers the scripts that the camera object names and makes the scene it goes into.
    static engine::Scene& SceneForCamera(engine::Engine& engine) {
        RegisterViewScripts(engine.componentTypes());
        RegisterCameraScripts(engine.componentTypes());
        return engine.scenes().CreateScene("City");
    }

    Contexts contexts;
    GameContext& game = contexts.game();
    engine::Engine engine{engine::EngineSettings{std::filesystem::path(CROWD_SOURCE_DIR) / "assets", {}}};
    engine::Scene& scene = SceneForCamera(engine);
    engine::SceneObject& cameraObject = Add(CityCameraJson());
    CameraView& cameraView = *cameraObject.GetComponent<CameraView>();
};

}  // namespace crowd::test_support
