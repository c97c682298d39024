#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Animator.h"
#include "platform/engine/DataError.h"
#include "platform/engine/Engine.h"
#include "platform/engine/UserInterface.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "tests/platform/engine/StandInScripts.h"

namespace engine {
namespace {

using test_support::ConsoleCapture;
using test_support::StandInView;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SceneManagerTest : public ::testing::Test {
protected:
    // The engine member is already built when this body runs. The types are registered here so
    // that a test can load a scene naming them straight away.
    SceneManagerTest() { test_support::RegisterStandIns(engine.componentTypes()); }

    // Runs frames until the operation is done, collecting its progress after each.
    std::vector<float> RunUntilDone(const AsyncOperation& operation) {
        std::vector<float> progress;
        // An operation that is already done runs no frame and gives an empty list. There is no
        // frame limit, so one that never completes would hang the test.
        while (!operation.isDone()) {
            engine.RunFrame();
            progress.push_back(operation.progress());
        }
        return progress;
    }

    Engine engine{test_support::TestSettings()};
    // Declared after engine because it is initialised from it; members are built in the order they
    // are declared.
    SceneManager& scenes = engine.scenes();
};

TEST_F(SceneManagerTest, LoadsAdditivelyOverSeveralFrames) {
    Scene& lobby = scenes.LoadScene("Lobby");
    const auto operation = scenes.LoadSceneAsync("Town");
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(operation->progress(), 0.0f);
    EXPECT_EQ(scenes.GetSceneByName("Town"), nullptr);

    // Two frames complete the load: half way after the first, done after the second.
    EXPECT_THAT(RunUntilDone(*operation), ElementsAre(0.5f, 1.0f));
    Scene* town = scenes.GetSceneByName("Town");
    ASSERT_NE(town, nullptr);
    EXPECT_TRUE(town->isLoaded());
    EXPECT_EQ(scenes.sceneCount(), 2u);
    EXPECT_EQ(scenes.activeScene(), &lobby);  // loading does not change the active scene
    EXPECT_TRUE(scenes.SetActiveScene(town));
    EXPECT_EQ(scenes.activeScene(), town);
}

TEST_F(SceneManagerTest, BuildsObjectsWithTheirFieldsAndReferences) {
    Scene& town = scenes.LoadScene("Town");
    SceneObject* player = town.Find("Player");
    SceneObject* body = town.Find("Player/Body");
    SceneObject* marker = town.Find("City/Marker");
    // Stops the test here if a path is not found, since the lines below dereference these
    // pointers.
    ASSERT_TRUE(player && body && marker);

    EXPECT_EQ(player->layer(), 13);
    EXPECT_EQ(body->layer(), 0);  // a layer belongs to its object alone
    EXPECT_FLOAT_EQ(player->transform().localScale(), 1.5f);
    // A quarter turn of yaw takes forward from +Z to +X, so x is close to 1 but not exact.
    EXPECT_NEAR(player->transform().forward().x, 1.0f, 1e-5f);
    EXPECT_EQ(player->transform().position(), Vector3(1.0f, 0.0f, 2.0f));
    EXPECT_TRUE(town.Find("City")->isStatic());
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(town.Find("City/Block")->GetComponent<Renderer>()->enabled());

    const StandInView* view = player->GetComponent<StandInView>();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->speed, 3.5f);
    // References are compared by address: the field must point at the very component in the loaded
    // scene, not at an equal one.
    EXPECT_EQ(view->renderer, body->GetComponent<Renderer>());
    EXPECT_EQ(view->target, marker);
    ASSERT_EQ(view->items.size(), 2u);
    EXPECT_THAT(view->items[0].objects, ElementsAre(body));
    // The material is shared: loading it by name again gives the same object that the scene's
    // field holds.
    EXPECT_EQ(view->items[0].material, engine.resources().LoadMaterial("Red"));
    EXPECT_EQ(view->items[1].type, 4);
    EXPECT_EQ(view->items[1].material, nullptr);

    EXPECT_EQ(view->renderer->sharedMaterial()->color(), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(body->GetComponent<Animator>()->GetFloat("Speed"), 1.0f);
    // The matrix is set per pair of layers: 13 does not meet itself but does meet 21.
    EXPECT_FALSE(scenes.layerMatrix().Meet(13, 13));
    EXPECT_TRUE(scenes.layerMatrix().Meet(13, 21));
}

TEST_F(SceneManagerTest, UnloadsOverSeveralFramesAndHandsOnTheActiveScene) {
    Scene& lobby = scenes.LoadScene("Lobby");
    Scene& town = scenes.LoadScene("Town");
    ASSERT_TRUE(scenes.SetActiveScene(&town));
    const auto operation = scenes.UnloadSceneAsync("Town");
    ASSERT_NE(operation, nullptr);
    // A second request while the first is under way starts nothing and returns null, so one unload
    // has one operation.
    EXPECT_EQ(scenes.UnloadSceneAsync("Town"), nullptr);  // unloading already

    EXPECT_THAT(RunUntilDone(*operation), ElementsAre(0.5f, 1.0f));
    EXPECT_EQ(scenes.GetSceneByName("Town"), nullptr);
    // Town was active when it went, so the scene that is left takes over.
    EXPECT_EQ(scenes.activeScene(), &lobby);
    EXPECT_EQ(scenes.UnloadSceneAsync("Town"), nullptr);  // not loaded
}

TEST_F(SceneManagerTest, ObjectsWakeWhenTheLoadCompletesAndGoWhenTheSceneUnloads) {
    std::vector<std::string> log;
    // The reader keeps a reference to the log, and so does the recorder bound to it. The log dies
    // before the fixture's engine, so the recorder's scene is unloaded before the test ends.
    engine.componentTypes().Register<test_support::Recorder>(
        "Recorder", [&log](test_support::Recorder& recorder, const FieldReader& fields) {
            recorder.Bind(log, fields.ReadString("label"));
        });
    // The recorder type is known now; a scene naming it is written by the test.
    const auto operation = scenes.LoadSceneAsync("Recorded");
    ASSERT_NE(operation, nullptr);
    engine.RunFrame();
    // After the first of the two frames the load is only half done, and no callback has run yet.
    EXPECT_TRUE(log.empty());
    engine.RunFrame();  // the load completes at the start of the frame: the scene runs in it
    EXPECT_THAT(log, ElementsAre("recorder.Awake", "recorder.OnEnable", "recorder.Start", "recorder.Update"));
    log.clear();
    const auto unload = scenes.UnloadSceneAsync("Recorded");
    RunUntilDone(*unload);
    // Two frames run but there is one Update: the scene still runs in the first and is gone before
    // its objects would update in the second.
    EXPECT_THAT(log, ElementsAre("recorder.Update", "recorder.OnDisable", "recorder.OnDestroy"));
}

TEST_F(SceneManagerTest, ListenersHearOfAsynchronousLoadsAfterTheWakeAndOfUnloadsBeforeTheDestruction) {
    std::vector<std::string> log;
    engine.componentTypes().Register<test_support::Recorder>(
        "Recorder", [&log](test_support::Recorder& recorder, const FieldReader& fields) {
            recorder.Bind(log, fields.ReadString("label"));
        });
    scenes.OnSceneLoaded([&log](Scene& scene) { log.push_back("loaded " + scene.name()); });
    scenes.OnSceneUnloading([&log](Scene& scene) {
        // The suffix would break the comparison below, so this also checks that the scene still
        // counts as loaded while listeners hear of its unloading.
        log.push_back("unloading " + scene.name() + (scene.isLoaded() ? "" : " (not loaded)"));
    });
    // The returned pointer is a temporary that lives until the end of this statement, which keeps
    // the operation valid for the whole run.
    RunUntilDone(*scenes.LoadSceneAsync("Recorded"));
    EXPECT_THAT(log, ElementsAre("recorder.Awake", "recorder.OnEnable", "loaded Recorded", "recorder.Start",
                                 "recorder.Update"));
    log.clear();
    RunUntilDone(*scenes.UnloadSceneAsync("Recorded"));
    EXPECT_THAT(log, ElementsAre("recorder.Update", "unloading Recorded", "recorder.OnDisable",
                                 "recorder.OnDestroy"));

    ConsoleCapture console;
    // An exception from a listener is written to the console as one error, and the load still
    // completes.
    scenes.OnSceneLoaded([](Scene&) { throw std::runtime_error("no container"); });
    RunUntilDone(*scenes.LoadSceneAsync("Lobby"));
    EXPECT_NE(scenes.GetSceneByName("Lobby"), nullptr);
    EXPECT_THAT(console.errors, ElementsAre(HasSubstr("no container")));
}

TEST_F(SceneManagerTest, RefusesScenesItCannotLoad) {
    ConsoleCapture console;
    EXPECT_EQ(scenes.LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_THAT(console.errors.at(0), HasSubstr("Nowhere"));
    // The returned operation is dropped at once, yet the next request is refused: the load goes on
    // without the caller holding it.
    ASSERT_NE(scenes.LoadSceneAsync("Lobby"), nullptr);
    EXPECT_EQ(scenes.LoadSceneAsync("Lobby"), nullptr);  // loading already
    EXPECT_EQ(console.errors.size(), 2u);
    // Bad scene data is reported by an exception from the call itself, not by a null result or in
    // a later frame.
    EXPECT_THROW(scenes.LoadSceneAsync("Broken"), DataError);
    EXPECT_FALSE(scenes.SetActiveScene(nullptr));
    // A scene that the manager does not hold cannot become active, even though the pointer is
    // valid.
    Scene unlisted("Unlisted");
    EXPECT_FALSE(scenes.SetActiveScene(&unlisted));
}

}  // namespace
}  // namespace engine
