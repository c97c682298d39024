/*
 * Builds the world that match tests run in: an engine with the scene scripts registered, a scene,
 * a player profile, settings, fake services and a character pool. MatchEngine registers the script
 * types first, so that the scene MatchWorld then builds from JSON or loads from the assets can
 * name them. Both MatchWorld constructors collect the markers, the road and the skins and end in
 * Finish, which depends on them. MatchWorldInstaller then binds the world's own objects into a
 * container, so the world has to outlive that container.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/ecs/Contexts.h"
#include "game/gameplay/scripts/GroundPositionMarker.h"
#include "game/gameplay/scripts/MatchScripts.h"
#include "game/gameplay/scripts/RoadPoints.h"
#include "game/gameplay/scripts/SceneScripts.h"
#include "game/gameplay/systems/spawn/EntityConfigService.h"
#include "game/gameplay/views/AbstractViewComponent.h"
#include "game/gameplay/views/CameraScripts.h"
#include "game/gameplay/views/CharPool.h"
#include "game/gameplay/views/ViewScripts.h"
#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/profile/skins/PlayerCharViews.h"
#include "game/shell/services/FileService.h"
#include "game/shell/services/NamesController.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/settings/SettingsLoader.h"
#include "game/shell/signals/Signals.h"
#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/SceneFileReader.h"
#include "platform/signals/SignalBus.h"
#include "tests/game/SceneInstallerStandIns.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/game/shell/services/ServiceFakes.h"
#include "tests/game/shell/services/TemporaryFolder.h"

namespace crowd::test_support {

// The contact trigger that the character template names but that the crowd rules provide; here it
// only takes its editor fields and puts nothing into an entity.
class FieldsOnlyScript final : public AbstractViewComponent {
public:
    void Initialize(Contexts&, GameEntity&) override {}
};

// Scene data that names CharTriggerViewComponent gets a FieldsOnlyScript. The reader asks for the
// _collider component and drops the result.
inline void RegisterFieldsOnlyScripts(engine::ComponentTypes& types) {
    types.Register<FieldsOnlyScript>(
        "CharTriggerViewComponent",
        [](auto&, const engine::FieldReader& fields) { fields.ReadComponent("_collider"); });
}

// The game's assets, read by an engine that knows every scene script of a match.
class MatchEngine {
public:
    // CROWD_SOURCE_DIR has to be defined by the build; it leads to the assets in the source tree,
    // whatever folder the test is started from.
    MatchEngine() : engine(engine::EngineSettings{std::filesystem::path(CROWD_SOURCE_DIR) / "assets", {}}) {
        RegisterViewScripts(engine.componentTypes());
        RegisterMatchScripts(engine.componentTypes());
        RegisterCameraScripts(engine.componentTypes());
        RegisterSceneScripts(engine.componentTypes());
        RegisterFieldsOnlyScripts(engine.componentTypes());
        RegisterSceneInstallerStandIns(engine.componentTypes());
        // Declared here so that FireSceneChange can be called on any MatchEngine without further
        // setup.
        bus.Declare<SceneChangeSignal>();
    }

    void FireSceneChange(bool state) {
        SceneChangeSignal signal;
        signal.State(state);
        bus.Fire(signal);
    }

    // As members of a base class, engine and bus are built before everything MatchWorld owns and
    // destroyed after it. The pool and the names, which are built from them, rely on that.
    engine::Engine engine;
    signals::SignalBus bus;
};

// A player profile kept in a folder of the test's own, named "Hero" and wearing skin 0 unless
// the test makes it wear another.
class TestProfile {
public:
    // The data path is global to the process, so the old one is saved before the body redirects
    // it. The redirect comes before the controller is created, so that the profile is written to
    // the temporary folder. Two profiles alive at once must be destroyed in reverse order, or the
    // wrong path is left behind.
    TestProfile() : _previousDataPath(engine::Application::persistentDataPath()) {
        engine::Application::persistentDataPath(_folder.path());
        controller = std::make_unique<PlayerStateController>(
            std::make_shared<SaveLoadController>(std::make_shared<FileService>()));
        controller->OnPlayerCreated({"Hero"});
    }
    // A copy would put the global path back a second time, possibly while the original still needs
    // its own folder.
    TestProfile(const TestProfile&) = delete;
    TestProfile& operator=(const TestProfile&) = delete;
    ~TestProfile() { engine::Application::persistentDataPath(_previousDataPath); }

    void Wear(int skin) {
        const ReadonlyPlayerData& state = *controller->PlayerState();
        // The search gives back the matching skin number, so any other result means that the
        // player does not own the skin yet, and it is unlocked before it is applied.
        if (state.FindPlayerSkin([skin](int owned) { return owned == skin; }) != skin)
            controller->OnSkinUnlocked({skin});
        controller->OnPlayerViewApplied({skin});
    }

private:
    TemporaryFolder _folder;
    std::filesystem::path _previousDataPath;

public:
    // Declared after the folder, so the controller is destroyed while its folder still exists.
    std::unique_ptr<PlayerStateController> controller;
};

// What a test scene holds: marker tags in scene order, road point count, skin names.
struct MatchSceneData {
    std::vector<std::string> markerTags{"playerPos", "botPos0", "botPos1"};
    int roadPointCount = 3;
    std::vector<std::string> skins{"Default", "Barsa"};
};

// Marker m stands at (m, 0, 100); road point i at (10 i, 0, 0); skin s is worn in colour (0.1 s, 0, 0).
inline engine::Vector3 MarkerPosition(std::size_t m) {
    return {static_cast<float>(m), 0.0f, 100.0f};
}

// Child m carries tags[m], so the default tags put botPos1 on Marker2 at (2, 0, 100).
inline nlohmann::json MarkersJson(const std::vector<std::string>& tags) {
    // An explicit array, because a default json value is null and would stay null when there are
    // no tags.
    nlohmann::json children = nlohmann::json::array();
    for (std::size_t m = 0; m < tags.size(); ++m) {
        const engine::Vector3 at = MarkerPosition(m);
        children.push_back(
            {{"name", "Marker" + std::to_string(m)},
             {"position", {at.x, at.y, at.z}},
             {"components", {{{"type", "GroundPositionMarker"}, {"fields", {{"PosTag", tags[m]}}}}}}});
    }
    return {{"name", "Markers"}, {"children", children}};
}

// Builds each point twice over: as a child object and as an entry of _points that refers to it by
// path. The path starts with the name of the root object, so "Road" must stay the same in both
// places. A count of 3 gives Road/Point0 to Road/Point2 at x = 0, 10 and 20.
inline nlohmann::json RoadPointsJson(int count) {
    nlohmann::json children = nlohmann::json::array();
    nlohmann::json points = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        const std::string name = "Point" + std::to_string(i);
        children.push_back({{"name", name}, {"position", {10 * i, 0, 0}}});
        points.push_back({{"object", "Road/" + name}});
    }
    return {{"name", "Road"},
            {"components", {{{"type", "RoadPoints"}, {"fields", {{"_points", points}}}}}},
            {"children", children}};
}

// Every skin appears as an entry in the _playerViews list and as a child object, joined by the
// path "Skins/" plus its name. The skin's name must therefore be unique, and the root object must
// keep the name "Skins".
inline nlohmann::json SkinsJson(const std::vector<std::string>& skins) {
    nlohmann::json views = nlohmann::json::array();
    nlohmann::json children = nlohmann::json::array();
    for (std::size_t s = 0; s < skins.size(); ++s) {
        const std::string path = "Skins/" + skins[s];
        // Refers to a component on this skin's own object. The lambda captures path by reference,
        // so it is used only within the same turn of the loop.
        const auto part = [&](const char* type) {
            return nlohmann::json{{"object", path}, {"component", type}};
        };
        views.push_back({{"ViewType", skins[s]},
                         {"Object", {{"object", path}}},
                         {"Color", {0.1 * static_cast<double>(s), 0, 0}},
                         {"Icon", "Skin" + skins[s]}});
        // The child starts inactive. Each component that a part call names must also be listed
        // here with the same type: CharView refers to the three view components above it, and
        // MaterialViewComponent to the Renderer.
        children.push_back(
            {{"name", skins[s]},
             {"active", false},
             {"components",
              {{{"type", "Renderer"}, {"fields", {{"material", "CharDefault"}}}},
               {{"type", "TransformViewComponent"}, {"fields", {{"_transform", {{"object", path}}}}}},
               {{"type", "ViewTypeViewComponent"}, {"fields", {{"_viewType", skins[s]}}}},
               {{"type", "MaterialViewComponent"}, {"fields", {{"_renderer", part("Renderer")}}}},
               {{"type", "CharView"},
                {"fields",
                 {{"_viewComponents",
                   {part("TransformViewComponent"), part("ViewTypeViewComponent"),
                    part("MaterialViewComponent")}}}}},
               {{"type", "Unlinker"}}}}});
    }
    return {{"name", "Skins"},
            {"components", {{{"type", "PlayerCharViews"}, {"fields", {{"_playerViews", views}}}}}},
            {"children", children}};
}

// A match scene with everything the reset takes: markers, road points, skins, a character pool,
// the profile, bot names (drawn by a scripted random service) and the settings records.
class MatchWorld : public MatchEngine {
public:
    // A scene built by code; tests change the settings before they make the reset.
    explicit MatchWorld(const MatchSceneData& data = {}) : scene(&engine.scenes().CreateScene("Match")) {
        engine::SceneObject& markerObjects = Add(MarkersJson(data.markerTags));
        // Collected child by child, so that markers[m] belongs to data.markerTags[m].
        for (std::size_t m = 0; m < markerObjects.childCount(); ++m)
            markers.push_back(markerObjects.child(m).GetComponent<GroundPositionMarker>());
        roadPoints = Add(RoadPointsJson(data.roadPointCount)).GetComponent<RoadPoints>();
        skins = Add(SkinsJson(data.skins)).GetComponent<PlayerCharViews>();
        Finish(PoolSettings{"Character", 4});
    }

    // An empty tag type whose only use is to select the constructor that loads the City scene.
    struct DemoCity {};
    // The demo city of the game's assets, with the settings of the game's settings asset.
    explicit MatchWorld(DemoCity) : scene(&engine.scenes().LoadScene("City")) {
        const SettingsAsset settings =
            LoadSettings(std::filesystem::path(CROWD_SOURCE_DIR) / "assets/settings.json");
        // The asset's values replace the member defaults below before Finish runs and before
        // configService can be called.
        generalSettings = settings.GeneralSettings;
        spawnerSettings = settings.SpawnerSettings;
        colorSettings = settings.ColorSettings;
        crowdSettings = settings.CrowdSettings;
        scene->FindComponents(markers, true);
        std::vector<RoadPoints*> road;
        scene->FindComponents(road, true);
        std::vector<PlayerCharViews*> skinLists;
        scene->FindComponents(skinLists, true);
        // at() throws if the scene has no road or no skin list, so Finish never gets a null
        // pointer to work with.
        roadPoints = road.at(0);
        skins = skinLists.at(0);
        Finish(settings.CharPool);
    }

    // Passes the description through the engine's scene file reader, so a test can add objects in
    // the same format that the constructor uses for its own. The returned reference is to the
    // object now held by the scene.
    engine::SceneObject& Add(const nlohmann::json& description) {
        engine::SceneFileReader reader("test", engine.resources());
        return scene->Add(reader.ReadObject(description));
    }

    // Built on the first call, from the settings, profile and skins of that moment, and returned
    // again afterwards. InstallBindings calls it too, so a test should change colorSettings or
    // crowdSettings before either happens.
    EntityConfigService& configService() {
        if (!_configService)
            _configService = std::make_unique<EntityConfigService>(colorSettings, *profile.controller,
                                                                   crowdSettings, *skins);
        return *_configService;
    }

    // The first member, so it already exists when the initialiser of scene builds or loads the
    // scene.
    ConsoleCapture console;
    engine::Scene* scene;
    TestProfile profile;
    GeneralSettings generalSettings{90.0f, 3, 0.5f, {1.0f, 1.0f, 0.0f, 1.0f}};
    SpawnerSettings spawnerSettings{300, 4};
    ColorSettings colorSettings{{engine::Color{0.2f, 0.4f, 0.6f, 1.0f}}};
    CrowdSettings crowdSettings{1.5f, 7.0f, 3.0f, 5.0f, 20.0f};
    // Held by shared pointer, so the test, the names and the container all use one instance, and
    // what a test scripts here reaches the code under test.
    std::shared_ptr<ScriptedRandomService> random = std::make_shared<ScriptedRandomService>();
    std::shared_ptr<FakeTimeService> time = std::make_shared<FakeTimeService>();
    // Has to stay below random, which it takes while the members are being initialised.
    NamesController names{random, engine.resources()};
    std::unique_ptr<CharPool> pool;
    GroundPositionMarkers markers;
    // These two point at components that belong to the scene's objects; the world does not own
    // them. Both constructors set them before Finish.
    RoadPoints* roadPoints = nullptr;
    PlayerCharViews* skins = nullptr;

private:
    // What the game scene's installer does once the scene objects are known.
    void Finish(const PoolSettings& poolSettings) {
        // Needs roadPoints to be set, which is why Finish is the last step of both constructors.
        roadPoints->Init();
        pool = std::make_unique<CharPool>(poolSettings, bus, engine.resources(), engine.scenes());
    }

    // Declared last and so destroyed first, before the settings and the profile it was built from.
    std::unique_ptr<EntityConfigService> _configService;
};

// The bindings of the rest of the game scene and of the application that the members of the
// system list take, from a world.
class MatchWorldInstaller final : public di::Installer {
public:
    explicit MatchWorldInstaller(MatchWorld& world) : _world(world) {}

    // Dereferences the pool, the skins and the road points, so it needs a fully constructed world.
    // The instances are the world's own, and a test can watch or change them through the world
    // while the container uses them.
    void InstallBindings(di::Container& container) override {
        container.Bind<signals::SignalBus>().FromInstance(_world.bus);
        container.Bind<CharPool>().FromInstance(*_world.pool);
        container.Bind<PlayerCharViews>().FromInstance(*_world.skins);
        container.Bind<RoadPoints>().FromInstance(*_world.roadPoints);
        container.Bind<GroundPositionMarkers>().FromInstance(_world.markers);
        container.Bind<EntityConfigService>().FromInstance(_world.configService());
        container.Bind<NamesController>().FromInstance(_world.names);
        container.Bind<SpawnerSettings>().FromInstance(_world.spawnerSettings);
        container.Bind<GeneralSettings>().FromInstance(_world.generalSettings);
        container.Bind<CrowdSettings>().FromInstance(_world.crowdSettings);
        // Cast to the interface so that it is bound under the type that the systems ask for, while
        // the world keeps its handle to the fake.
        container.Bind<ITimeService>().FromInstance(std::static_pointer_cast<ITimeService>(_world.time));
        container.Bind<IRandomService>().FromInstance(
            std::static_pointer_cast<IRandomService>(_world.random));
    }

private:
    MatchWorld& _world;
};

// The members of a group in creation order.
inline std::vector<GameEntity*> Members(GameContext& context, const ecs::Matcher& matcher) {
    std::vector<GameEntity*> members;
    context.GetGroup(matcher).GetEntities(members);
    // Sorted so that a test can compare members by position, whatever order the group hands them
    // out in.
    std::sort(members.begin(), members.end(),
              [](GameEntity* a, GameEntity* b) { return a->creationIndex() < b->creationIndex(); });
    return members;
}

}  // namespace crowd::test_support
