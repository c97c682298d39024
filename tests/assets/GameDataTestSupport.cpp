/*
 * Builds the engine that the asset tests share and the checks they have in common. The constructor
 * registers the component types and binds the services, and only then can a scene be loaded, since
 * reading one needs the types and its loaded callback needs the bindings. Loading the city runs
 * frames until the scene is ready. The helpers below work on the loaded objects and report through
 * gtest or by exception.
 */
#include "tests/assets/GameDataTestSupport.h"

#include <gtest/gtest.h>
#include <optional>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "game/gameplay/scripts/SceneScripts.h"
#include "game/ui/bindings/ScreenBindings.h"
#include "platform/binding/BindingComponents.h"
#include "platform/engine/Animator.h"
#include "platform/engine/DataError.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneFileReader.h"
#include "platform/engine/navigation/Navigation.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/routines/Scheduler.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/TweenComponents.h"

namespace crowd::test_support {
namespace {

// A function, because the engine takes its settings in the constructor's initializer list.
engine::EngineSettings RepositorySettings() {
    engine::EngineSettings settings;
    settings.assetsFolder = RepositoryAssets();
    return settings;
}

}  // namespace

std::filesystem::path RepositoryAssets() {
    const char* fromEnvironment = std::getenv("CROWD_SOURCE_DIR");
    // A variable that is set but empty counts as unset. With the variable at "/work/crowd" the
    // result is "/work/crowd/assets".
    const std::filesystem::path repository =
        fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : CROWD_SOURCE_DIR;
    return repository / "assets";
}

nlohmann::json ReadSettingsAsset() {
    return engine::SceneFileReader::Parse(RepositoryAssets() / "settings.json");
}

GameDataEngine::GameDataEngine() : _engine(RepositorySettings()) {
    RegisterGameSceneStandIns(_engine.componentTypes());
    RegisterSceneScripts(_engine.componentTypes());
    binding::RegisterBindingComponents(_engine.componentTypes());
    tween::RegisterTweenComponents(_engine.componentTypes());
    RegisterScreenBindings(_engine.componentTypes());
    // Bound to the member itself, so entities made by injected scripts show up in what
    // `contexts()` returns.
    _scripts.Bind<Contexts>().FromInstance(_contexts);
    _scripts.Bind<signals::SignalBus>().AsSingle();
    _scripts.Bind<routines::Scheduler>().AsSingle();
    // The callback keeps `this`, so the object has to stay at its address for as long as the
    // engine may load scenes.
    _engine.scenes().OnSceneLoaded([this](engine::Scene& scene) { InjectSceneScripts(scene, _scripts); });
}

engine::Scene& GameDataEngine::LoadDemoCity() {
    engine::SceneManager& scenes = _engine.scenes();
    scenes.LoadScene("LoadScene");
    const auto operation = scenes.LoadSceneAsync("City");
    if (operation == nullptr)
        throw std::runtime_error("the scene \"City\" cannot be loaded");
    // The load moves forward only as frames run, and nothing else runs them here.
    while (!operation->isDone())
        _engine.RunFrame();
    // The scene belongs to the engine, so the reference must not be used after this object is
    // gone.
    return *scenes.GetSceneByName("City");
}

bool IsWithin(const engine::SceneObject& object, const engine::SceneObject& root) {
    // Climbs from the object through its parents and starts with the object itself, so a root lies
    // within itself. The climb ends at the null parent of a top-level object.
    for (const engine::SceneObject* step = &object; step != nullptr; step = step->parent()) {
        if (step == &root)
            return true;
    }
    return false;
}

// Failed checks are recorded without stopping, so one call reports everything wrong with a
// character. A returned view does not mean that the checks passed.
const CharViewStandIn* ExpectCharacter(const engine::SceneObject& character,
                                       std::vector<std::string_view> expectedPuts) {
    const auto* view = character.GetComponent<CharViewStandIn>();
    if (view == nullptr) {
        ADD_FAILURE() << character.name() << " carries no CharView";
        return nullptr;
    }
    std::vector<std::string_view> puts;
    for (const ViewComponentStandIn* component : view->viewComponents) {
        const engine::SceneObject* part = component->partObject();
        EXPECT_TRUE(IsWithin(component->sceneObject(), character) &&
                    (part == nullptr || IsWithin(*part, character)))
            << "a view component of " << character.name() << " belongs to another object";
        puts.insert(puts.end(), component->puts().begin(), component->puts().end());
        // The cast picks components by the kind of part they hand over; for other kinds it gives
        // null and the checks are skipped.
        if (const auto* trigger =
                dynamic_cast<const PartViewComponentStandIn<engine::Collider>*>(component)) {
            EXPECT_EQ(&trigger->sceneObject(), &character) << "contacts reach only the collider's own object";
            EXPECT_EQ(part, &character) << "the game sets the layer of the root object alone";
        }
        if (const auto* animator =
                dynamic_cast<const PartViewComponentStandIn<engine::Animator>*>(component)) {
            EXPECT_TRUE(animator->part->HasParameter("Speed")) << character.name();
        }
        if (const auto* renderer =
                dynamic_cast<const PartViewComponentStandIn<engine::Renderer>*>(component)) {
            EXPECT_NE(renderer->part->sharedMaterial(), nullptr) << character.name();
        }
    }
    // Sorting both lists makes the order of the components irrelevant while duplicates still
    // count: "Animator" put in twice fails against a list that names it once. `expectedPuts` is a
    // copy, so the caller's list keeps its order.
    std::sort(puts.begin(), puts.end());
    std::sort(expectedPuts.begin(), expectedPuts.end());
    EXPECT_EQ(puts, expectedPuts) << "the parts that the view of " << character.name() << " puts in";
    return view;
}

QuestData ReadQuestData(engine::Resources& resources) {
    std::optional<QuestData> quests = QuestData::Load(resources);
    if (!quests)
        throw engine::DataError(resources.PathOf("resources", "QuestData", ".json").string(), "", "",
                                "is missing");
    // `*quests` names an object, so without the move the return would copy all the quests.
    return std::move(*quests);
}

}  // namespace crowd::test_support
