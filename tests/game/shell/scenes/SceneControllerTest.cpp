/*
 * Drives a scene controller through whole scene changes on a headless engine and checks what
 * listeners hear. A request makes the controller signal the start, unload the old files, load the
 * new ones with progress reports, set the active scene and signal the end. The fixture's recorder
 * gathers those signals through the bus, while the console capture holds the refusals and
 * failures. Nothing moves between requests unless the test steps frames, so each check depends on
 * how many frames ran before it.
 */
#include "game/shell/scenes/SceneController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/shell/scenes/InvalidOperationError.h"
#include "tests/game/shell/scenes/SceneTestSupport.h"

namespace crowd {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Lt;

SceneData Configuration(const std::string& name, std::vector<SceneFile> files) {
    return SceneData{name, std::move(files)};
}

class SceneControllerTest : public ::testing::Test, protected test_support::SceneWorld {
protected:
    // The flag marks a main file, which becomes the active scene once everything is loaded. A has
    // its main file last, B has two so that the first must win, and Broken names a file that the
    // engine does not have.
    std::vector<SceneData> configurations{
        Configuration("A", {{"A1", false}, {"A2", true}}),
        Configuration("B", {{"B1", true}, {"B2", true}}),
        Configuration("Broken", {{"Missing", true}}),
    };
    // Built from the bus, scheduler and engine of the SceneWorld base, which exist before any
    // member here, and from configurations, which must therefore stay declared above it.
    SceneController controller{bus, configurations, scheduler, engine.scenes()};

    std::string ActiveScene() { return engine.scenes().activeScene()->name(); }
    bool Loaded(const char* name) { return engine.scenes().GetSceneByName(name) != nullptr; }
};

TEST_F(SceneControllerTest, AFirstChangeLoadsAfterItsDelayAndReportsBelowOneThenExactlyOne) {
    controller.LoadSceneWithDelay("A", 1.0f);
    EXPECT_THAT(recorder.events, ElementsAre("start A"));
    EXPECT_EQ(controller.LoadedScene(), "");
    // 0.9 seconds is 54 frames, still inside the one second delay, so no file may have appeared
    // yet.
    RunSeconds(0.9f);
    EXPECT_FALSE(Loaded("A1"));

    RunSeconds(1.0f);
    ASSERT_GE(recorder.progress.size(), 3u);
    EXPECT_EQ(recorder.progress.back(), 1.0f);
    // The final report is taken off so that the rest can be held to a stricter rule: below 1 and
    // never going backwards. A listener can therefore take exactly 1 as the sign of completion.
    recorder.progress.pop_back();
    EXPECT_THAT(recorder.progress, Each(Lt(1.0f)));
    EXPECT_TRUE(std::is_sorted(recorder.progress.begin(), recorder.progress.end()));
    EXPECT_EQ(recorder.events.back(), "end A");
    EXPECT_TRUE(Loaded("A1") && Loaded("A2"));
    EXPECT_EQ(ActiveScene(), "A2");
    EXPECT_EQ(recorder.activeAtProgress.back(), "A2");
    recorder.activeAtProgress.pop_back();
    EXPECT_THAT(recorder.activeAtProgress, Each(std::string("LoadScene")))
        << "the active scene changes only after the last file has loaded, before the final report";
    EXPECT_EQ(controller.LoadedScene(), "A");
}

TEST_F(SceneControllerTest, ALaterChangeUnloadsInReverseThenLoadsInOrderReportingHalvesExactly) {
    controller.LoadScene("A");
    RunSeconds(1.0f);
    // Drops what the first change recorded, so that the exact lists below describe the change from
    // A to B alone.
    recorder.events.clear();
    recorder.progress.clear();

    std::vector<std::string> loadedAtReports;
    // Notes which files are loaded at the moment of each progress report, as joined names such as
    // "A1A2". This ties every progress value to a state of the engine, which the recorder's
    // numbers alone cannot show.
    struct Probe {
        void OnProgress(const LoadingSceneProgressSignal&) {
            std::string loaded;
            for (const char* name : {"A1", "A2", "B1", "B2"})
                if (scenes->GetSceneByName(name))
                    loaded += name;
            out->push_back(loaded);
        }
        engine::SceneManager* scenes;
        std::vector<std::string>* out;
    } probe{&engine.scenes(), &loadedAtReports};
    bus.Subscribe(&probe, &Probe::OnProgress);
    controller.LoadScene("B");  // with no delay the unload starts within the request
    // The loading scene has to be active before the old files go, since the active scene A2 is the
    // first one to be unloaded.
    EXPECT_EQ(ActiveScene(), "LoadScene");
    // Two unloads and two loads share the scale, a quarter each. Unloading A2 gives 0 and 0.125,
    // unloading A1 gives 0.25 and 0.375, and the finished half gives 0.5. Loading then opens with
    // 0.5 again, which is why that value stands twice. All values are multiples of an eighth,
    // which a float holds exactly, so they can be compared without a tolerance.
    RunSeconds(1.0f);

    // Each operation takes two frames: it reports 0 when it starts and its half-way mark a frame later.
    EXPECT_THAT(recorder.progress,
                ElementsAre(0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f));
    EXPECT_EQ(recorder.events.back(), "end B");
    EXPECT_THAT(loadedAtReports, ElementsAre("A1A2", "A1A2", "A1", "A1", "", "", "", "B1", "B1", "B1B2"))
        << "A2 unloads first, then A1; then B1 loads, then B2";
    EXPECT_EQ(ActiveScene(), "B1") << "the first of two main files";
    EXPECT_EQ(controller.LoadedScene(), "B");
}

TEST_F(SceneControllerTest, RequestsDuringAChangeAndUnknownNamesAreRefusedWithoutASignal) {
    controller.LoadSceneWithDelay("A", 1.0f);
    controller.LoadSceneWithDelay("B", 1.0f);
    EXPECT_THAT(recorder.events, ElementsAre("start A"));
    EXPECT_THAT(console.texts(), ElementsAre("[SceneController]: Loading/unloading in progress"));
    // Long enough for the delay and the loading of A. B1 is still absent afterwards, so a refused
    // request is dropped and not queued.
    RunSeconds(2.0f);
    EXPECT_FALSE(Loaded("B1"));

    recorder.events.clear();
    controller.LoadScene("Nowhere");
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(console.texts().back(), "[SceneController]: Scene name not found in config");
    // No frame runs between the unknown name and this request, so the refusal itself must not
    // leave the controller busy.
    controller.LoadScene("B");
    EXPECT_EQ(recorder.events.front(), "start B") << "the controller is free";
}

TEST_F(SceneControllerTest, TheConfigurationIsCheckedWhenTheControllerIsMade) {
    // Three configurations are rejected in the constructor, before any request: two entries with
    // the same name, an entry without a main file, and an entry without files.
    EXPECT_THROW(
        SceneController(bus, {Configuration("A", {{"A1", true}}), Configuration("A", {{"A2", true}})},
                        scheduler, engine.scenes()),
        std::invalid_argument);
    EXPECT_THROW(SceneController(bus, {Configuration("A", {{"A1", false}})}, scheduler, engine.scenes()),
                 std::invalid_argument);
    EXPECT_THROW(SceneController(bus, {Configuration("A", {})}, scheduler, engine.scenes()),
                 std::invalid_argument);
}

TEST_F(SceneControllerTest, AChangeThatCannotSetItsActiveSceneStopsVisiblyAndFreesTheController) {
    controller.LoadScene("Broken");
    // The missing file is skipped, so the change fails only when its scene should become active.
    // The recorder also writes progress into events, so the single entry shows that neither
    // progress nor an end was signalled.
    RunFrames(5);
    EXPECT_THAT(recorder.events, ElementsAre("start Broken")) << "the loading screen stays up";
    EXPECT_THAT(
        console.texts(),
        ElementsAre("Scene 'Missing' cannot be loaded: no scene file " +
                        (engine.resources().assetsFolder() / "scenes/Missing.json").string(),
                    "[SceneLoadService]: The engine has no operation for scene [Missing]; it is skipped",
                    "[SceneController]: The change to scene configuration [Broken] failed and stops here: "
                    "Failed to set active scene [Missing]"));
    controller.LoadScene("A");
    RunFrames(5);
    EXPECT_EQ(recorder.events.back(), "end A");
}

TEST_F(SceneControllerTest, ALaterChangeWithoutTheLoadingSceneIsRaisedToTheRequesterAfterItsStart) {
    controller.LoadScene("A");
    RunSeconds(1.0f);
    ASSERT_TRUE(engine.scenes().SetActiveScene(engine.scenes().GetSceneByName("A1")));
    RunFrames(1);
    auto unload = engine.scenes().UnloadSceneAsync("LoadScene");
    // Unloading spans frames, so the engine is stepped until the loading scene is really gone.
    // Only then does the next change lack the scene it has to switch to.
    while (!unload->isDone())
        RunFrames(1);
    recorder.events.clear();

    // Without a delay the change begins inside the call, so the error reaches the caller directly.
    // The start signal has already gone out by then, and no file of B is loaded.
    EXPECT_THROW(controller.LoadScene("B"), InvalidOperationError);
    EXPECT_THAT(recorder.events, ElementsAre("start B"));
    EXPECT_FALSE(Loaded("B1"));
    // A busy controller would write a console line and return. Throwing again proves that the
    // failed change released it.
    EXPECT_THROW(controller.LoadScene("B"), InvalidOperationError) << "not refused as busy";
}

}  // namespace
}  // namespace crowd
