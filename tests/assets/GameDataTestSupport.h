#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/ecs/Contexts.h"
#include "game/shell/profile/QuestData.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "tests/assets/GameSceneStandIns.h"

namespace crowd::test_support {

// The repository's assets folder, found through CROWD_SOURCE_DIR: the environment variable when it
// is set, otherwise the build's definition.
std::filesystem::path RepositoryAssets();

// The settings asset, parsed.
nlohmann::json ReadSettingsAsset();

// A headless engine over the repository's assets that knows navigation, trigger contacts and the
// game's scene scripts (the views as stand-ins). The scripts outside the simulation are the game's
// own, injected when a scene has loaded with contexts, a signal bus and a routine scheduler of
// this engine's, which nothing steps.
class GameDataEngine {
public:
    GameDataEngine();

    engine::Engine& engine() { return _engine; }
    engine::Resources& resources() { return _engine.resources(); }
    Contexts& contexts() { return _contexts; }
    di::Container& scripts() { return _scripts; }

    // Opens "LoadScene" and then loads "City" next to it frame by frame, as the game starts, and
    // returns the city.
    engine::Scene& LoadDemoCity();

private:
    Contexts _contexts;  // outlives the engine, whose objects may hold its entities
    di::Container _scripts;
    engine::Engine _engine;
};

// True when `object` is `root` or lies below it.
bool IsWithin(const engine::SceneObject& object, const engine::SceneObject& root);

// Checks what the view systems rely on in a character object and returns its view (nullptr when
// it has none): the view sits on the root and its components put exactly `expectedPuts` into the
// entity; every component and the part it hands over belong to the character; the trigger and its
// collider sit on the root, whose layer is the one the game sets; the animator declares "Speed";
// the renderer has a material to take an instance of.
const CharViewStandIn* ExpectCharacter(const engine::SceneObject& character,
                                       std::vector<std::string_view> expectedPuts);

// The quests, read as the game reads them; bad or missing data raises engine::DataError.
QuestData ReadQuestData(engine::Resources& resources);

}  // namespace crowd::test_support
