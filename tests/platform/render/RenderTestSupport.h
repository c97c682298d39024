/*
 * Shared fixture for the render tests: a small scene in an engine of its own, plus the image,
 * fonts and target that a renderer draws with. Tests fill the scene through the helpers, draw to
 * the target and read the image, comparing colours with a tolerance.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/navigation/NavigationArea.h"
#include "platform/render/Font.h"
#include "platform/render/Image.h"
#include "platform/render/ImageTarget.h"

namespace render::test_support {

// A loaded scene of its own with a camera straight above the origin, and helpers that add
// streets, buildings and characters with plain coloured materials.
class SmallScene {
public:
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 160;

    SmallScene() : scene(engine.scenes().CreateScene("Small")), image(kWidth, kHeight), target(image, fonts) {
        camera = &scene.CreateObject("Camera");
        camera->transform().eulerAngles({90.0f, 0.0f, 0.0f});  // looking straight down
        CameraHeight(10.0f);
        camera->AddComponent<engine::Camera>();
    }

    void CameraHeight(float height) { camera->transform().position({0.0f, height, 0.0f}); }

    // The scene owns the material and callers keep only its address. `shader` must be a name that
    // Shader::Find knows, because the result is dereferenced at once.
    engine::Material& NewMaterial(const engine::Color& color, const char* shader = "Diffuse") {
        materials.push_back(std::make_unique<engine::Material>("Test", *engine::Shader::Find(shader)));
        materials.back()->color(color);
        return *materials.back();
    }

    // The renderer sits on a child, so the returned parent moves, scales or hides the figure as a
    // whole.
    engine::SceneObject& AddCharacter(const engine::Vector3& position, const engine::Color& color,
                                      float scale = 1.0f) {
        engine::SceneObject& character = scene.CreateObject("Character");
        character.transform().position(position);
        character.transform().localScale(scale);
        engine::SceneObject& body = scene.CreateObject("Body", &character);
        body.AddComponent<engine::Renderer>().sharedMaterial(&NewMaterial(color));
        return character;
    }

    // The extent is given to the obstacle, not to the transform's scale. The renderer is returned
    // so that a test can change its material.
    engine::Renderer& AddBuilding(const engine::Vector3& position, const engine::Vector3& size,
                                  const engine::Color& color) {
        engine::SceneObject& building = scene.CreateObject("Building");
        building.transform().position(position);
        building.AddComponent<engine::NavigationObstacle>().size(size);
        auto& renderer = building.AddComponent<engine::Renderer>();
        renderer.sharedMaterial(&NewMaterial(color));
        return renderer;
    }

    void AddStreets(const engine::Vector3& size, const engine::Color& color) {
        engine::SceneObject& streets = scene.CreateObject("Streets");
        streets.AddComponent<engine::NavigationArea>().size(size);
        streets.AddComponent<engine::Renderer>().sharedMaterial(&NewMaterial(color));
    }

    // Members are initialised in this order: the scene comes from the engine, and the target is
    // built from the image and the fonts, so those must stay above it.
    engine::Engine engine;
    engine::Scene& scene;
    engine::SceneObject* camera = nullptr;
    // Held by pointer so that a material keeps its address when the vector grows.
    std::vector<std::unique_ptr<engine::Material>> materials;
    FontLibrary fonts;
    Image image;
    ImageTarget target;
};

// Alpha is ignored, and a difference equal to the tolerance still passes.
inline bool Near(const Pixel& a, const Pixel& b, int tolerance = 2) {
    auto close = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

}  // namespace render::test_support
