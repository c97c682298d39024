#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/ecs/Contexts.h"
#include "game/gameplay/views/ViewScripts.h"
#include "game/shell/signals/Signals.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneFileReader.h"
#include "platform/signals/SignalBus.h"
#include "tests/game/ecs/EcsTestSupport.h"

namespace crowd::test_support {

inline std::filesystem::path ViewTestAssets() {
    return std::filesystem::path(CROWD_SOURCE_DIR) / "tests/game/gameplay/views/assets";
}

// A signal bus on which the scene change is declared, as the application declares it.
class SceneSignalBus : public signals::SignalBus {
public:
    SceneSignalBus() { Declare<SceneChangeSignal>(); }

    void FireSceneChange(bool state) {
        SceneChangeSignal signal;
        signal.State(state);
        Fire(signal);
    }
};

// An engine with the view scripts registered, a loaded scene for the objects of a test, and
// contexts of the test's own. The contexts outlive the engine, whose objects may still hold
// entities when it goes.
class ViewTest {
public:
    explicit ViewTest(std::filesystem::path assets = ViewTestAssets())
        : engine(engine::EngineSettings{std::move(assets), {}}) {
        RegisterViewScripts(engine.componentTypes());
    }

    // Reads one object description (scene-file format) and adds it to the scene.
    engine::SceneObject& AddObject(const nlohmann::json& description) {
        engine::SceneFileReader reader("test", engine.resources());
        return scene.Add(reader.ReadObject(description));
    }

    Contexts contexts;
    GameContext& game = contexts.game();
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().CreateScene("Test");
};

// A skin list object "Skins" whose skins are children of that name: each is hidden, carries a
// renderer and a view of replace-style components (transform, skin type, material), and is worn
// in colour (0.1 x its position in the list, 0, 0).
inline nlohmann::json SkinListJson(const std::vector<std::string>& skins) {
    nlohmann::json views = nlohmann::json::array();
    nlohmann::json children = nlohmann::json::array();
    for (std::size_t i = 0; i < skins.size(); ++i) {
        const std::string& name = skins[i];
        const std::string path = "Skins/" + name;
        views.push_back({{"ViewType", name},
                         {"Object", {{"object", path}}},
                         {"Color", {0.1 * static_cast<double>(i), 0, 0}},
                         {"Icon", "Icon" + name}});
        const auto part = [&](const char* type) {
            return nlohmann::json{{"object", path}, {"component", type}};
        };
        children.push_back(
            {{"name", name},
             {"active", false},
             {"components",
              {{{"type", "Renderer"}, {"fields", {{"material", "Red"}}}},
               {{"type", "TransformViewComponent"}, {"fields", {{"_transform", {{"object", path}}}}}},
               {{"type", "ViewTypeViewComponent"}, {"fields", {{"_viewType", name}}}},
               {{"type", "MaterialViewComponent"}, {"fields", {{"_renderer", part("Renderer")}}}},
               {{"type", "CharView"},
                {"fields",
                 {{"_viewComponents",
                   {part("TransformViewComponent"), part("ViewTypeViewComponent"),
                    part("MaterialViewComponent")}}}}}}}});
    }
    return {{"name", "Skins"},
            {"components", {{{"type", "PlayerCharViews"}, {"fields", {{"_playerViews", views}}}}}},
            {"children", children}};
}

}  // namespace crowd::test_support
