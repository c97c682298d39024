/*
 * Runs an engine frame by frame and checks when the hooks of components fire, from waking to
 * destruction. Recorders attached to scene objects append "label.Hook" to the fixture's log; a
 * test acts, usually runs a frame, and compares what was logged since it last looked. The order of
 * the entries is what counts: starts come before the updates of the same frame, and requested
 * destruction follows them. Two tests use components of their own, one that throws and one that
 * has no update.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/Engine.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace engine {
namespace {

using test_support::ConsoleCapture;
using test_support::Recorder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ComponentLifecycleTest : public ::testing::Test {
protected:
    // The recorder gets the fixture's log, so hooks of different objects end up in one list in the
    // order they ran.
    Recorder& AddRecorder(SceneObject& object, const std::string& label) {
        return object.AddComponent<Recorder>(log, label);
    }
    // Hands over the entries and leaves the log empty, so each expectation covers only what
    // happened since the previous call.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;  // outlives the engine, whose teardown still reports
    Engine engine{test_support::TestSettings()};
    // Initialised from the engine, so it must stay declared after it.
    Scene& scene = engine.scenes().CreateScene("Test");
};

TEST_F(ComponentLifecycleTest, RunsEachHookInOrderOverFrames) {
    SceneObject& object = scene.CreateObject("object");
    AddRecorder(object, "a");
    AddRecorder(object, "b");
    // Waking and enabling happen while the component is being added, without a frame, so a has
    // finished both before b exists.
    EXPECT_THAT(TakeLog(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));

    engine.RunFrame();
    // The starts form a pass of their own: b has started before a gets its first update.
    EXPECT_THAT(TakeLog(), ElementsAre("a.Start", "b.Start", "a.Update", "b.Update"));
    engine.RunFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("a.Update", "b.Update"));

    // The frame run while the object is inactive adds no update; the single pair of updates in the
    // log comes from the frame after switching it on again.
    object.SetActive(false);
    engine.RunFrame();
    object.SetActive(true);
    engine.RunFrame();
    // Awake and Start never run twice.
    EXPECT_THAT(TakeLog(), ElementsAre("a.OnDisable", "b.OnDisable", "a.OnEnable", "b.OnEnable", "a.Update",
                                       "b.Update"));

    object.Destroy();
    EXPECT_TRUE(TakeLog().empty());  // destruction waits for the end of the frame
    engine.RunFrame();
    // The frame still updates both components before the object goes. The teardown then runs
    // component by component, with a disabled and destroyed before b is touched.
    EXPECT_THAT(TakeLog(), ElementsAre("a.Update", "b.Update", "a.OnDisable", "a.OnDestroy", "b.OnDisable",
                                       "b.OnDestroy"));
    EXPECT_EQ(scene.rootCount(), 0u);
}

TEST_F(ComponentLifecycleTest, InactiveObjectsAndDisabledComponentsWaitToWake) {
    SceneObject& parent = scene.CreateObject("parent");
    parent.SetActive(false);
    SceneObject& child = scene.CreateObject("child", &parent);
    // The child is active itself but sits under an inactive parent, so not even Awake runs, and a
    // frame changes nothing.
    AddRecorder(child, "child");
    engine.RunFrame();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());

    Recorder& disabled = AddRecorder(parent, "disabled");
    // Switched off before the parent becomes active, so the component is woken later without ever
    // having been enabled.
    disabled.enabled(false);
    parent.SetActive(true);
    // Awake runs once the object is active, even for a disabled component; OnEnable waits.
    EXPECT_THAT(TakeLog(), ElementsAre("disabled.Awake", "child.Awake", "child.OnEnable"));
    disabled.enabled(true);
    engine.RunFrame();
    // The child was enabled first and so starts and updates first, although the other recorder
    // sits on its parent.
    EXPECT_THAT(TakeLog(), ElementsAre("disabled.OnEnable", "child.Start", "disabled.Start", "child.Update",
                                       "disabled.Update"));
}

TEST_F(ComponentLifecycleTest, ObjectsBuiltOnTheirOwnWakeWhenTheyJoinTheScene) {
    // Outside a scene the object has nothing to wake it, so adding a component logs nothing until
    // the scene takes ownership.
    auto built = std::make_unique<SceneObject>("built");
    AddRecorder(*built, "built");
    EXPECT_TRUE(TakeLog().empty());
    scene.Add(std::move(built));
    EXPECT_THAT(TakeLog(), ElementsAre("built.Awake", "built.OnEnable"));
}

TEST_F(ComponentLifecycleTest, DestroyingAComponentKeepsItsObject) {
    SceneObject& object = scene.CreateObject("object");
    Recorder& removed = AddRecorder(object, "removed");
    AddRecorder(object, "kept");
    engine.RunFrame();
    // Drops the entries of waking and of the first frame, so the check below sees only the frame
    // in which the component is destroyed.
    TakeLog();
    removed.Destroy();
    engine.RunFrame();
    EXPECT_THAT(TakeLog(),
                ElementsAre("removed.Update", "kept.Update", "removed.OnDisable", "removed.OnDestroy"));
    // Stops the test if the count is wrong, since the next line uses the component it looks up
    // without asking for null.
    ASSERT_EQ(object.componentCount(), 1u);
    EXPECT_EQ(object.GetComponent<Recorder>()->label(), "kept");
}

TEST_F(ComponentLifecycleTest, DestroyingAParentAndItsChildInOneFrameDestroysEachOnce) {
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child", &parent);
    AddRecorder(parent, "parent");
    AddRecorder(child, "child");
    TakeLog();
    child.Destroy();
    parent.Destroy();
    // The child is now due three times: by two requests of its own and through its parent. Its
    // OnDisable and OnDestroy must still appear once each, here ahead of the parent's.
    child.Destroy();
    engine.RunFrame();
    EXPECT_THAT(TakeLog(),
                ElementsAre("parent.Start", "child.Start", "parent.Update", "child.Update", "child.OnDisable",
                            "child.OnDestroy", "parent.OnDisable", "parent.OnDestroy"));
}

class Throwing : public Component {
protected:
    void Update() override { throw std::runtime_error("broken update"); }
};

TEST_F(ComponentLifecycleTest, AnExceptionInAComponentIsLoggedAndTheOthersRun) {
    ConsoleCapture console;
    SceneObject& object = scene.CreateObject("object");
    // Added ahead of the recorder, so its update throws first and the recorder's update shows that
    // the pass went on.
    object.AddComponent<Throwing>();
    AddRecorder(object, "after");
    engine.RunFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("after.Awake", "after.OnEnable", "after.Start", "after.Update"));
    // One frame gives one failed update and so one error, which carries the exception's text and
    // the object's name.
    ASSERT_EQ(console.errors.size(), 1u);
    EXPECT_THAT(console.errors[0], HasSubstr("broken update"));
    EXPECT_THAT(console.errors[0], HasSubstr("'object'"));
}

TEST_F(ComponentLifecycleTest, FindsComponentsByTypeAndInterface) {
    // Not a Component, so a lookup by this type has to go by what the component is at run time;
    // the virtual destructor makes the type polymorphic.
    struct Marker {
        virtual ~Marker() = default;
    };
    struct Marked : Component, Marker {};
    SceneObject& object = scene.CreateObject("object");
    SceneObject& child = scene.CreateObject("child", &object);
    AddRecorder(object, "recorder");
    Marked& marked = child.AddComponent<Marked>();
    // This lookup stays on the object itself, while the next one goes on to the child. Asking for
    // the base class Component also finds a derived one.
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(object.GetComponentInChildren<Marker>(), &marked);
    EXPECT_EQ(child.GetComponent<Component>(), &marked);
    // A path names the root object first and then its child, separated by a slash; an unknown name
    // gives null.
    EXPECT_EQ(scene.Find("object/child"), &child);
    EXPECT_EQ(scene.Find("object/none"), nullptr);
}

// A component with every hook but Update: after its first frame it costs the update pass nothing,
// and switching it off and on neither lists it again nor loses its other hooks.
class NoUpdate : public Component {
public:
    // Awake is not overridden here, so the expected logs have no "plain.Awake". The log is kept by
    // reference and must outlive the component.
    explicit NoUpdate(std::vector<std::string>& log) : _log(log) {}

protected:
    void OnEnable() override { _log.push_back("plain.OnEnable"); }
    void Start() override { _log.push_back("plain.Start"); }
    void OnDisable() override { _log.push_back("plain.OnDisable"); }

private:
    std::vector<std::string>& _log;
};

TEST_F(ComponentLifecycleTest, ComponentsWithoutAnUpdateLeaveTheUpdateList) {
    SceneObject& object = scene.CreateObject("object");
    NoUpdate& plain = object.AddComponent<NoUpdate>(log);
    AddRecorder(object, "a");
    engine.RunFrame();
    // Two components were added, but only the recorder is still listed after the frame.
    EXPECT_EQ(scene.updates().count(), 1u);
    EXPECT_THAT(TakeLog(),
                ElementsAre("plain.OnEnable", "a.Awake", "a.OnEnable", "plain.Start", "a.Start", "a.Update"));

    // No frame runs between the two calls, yet both hooks are expected in the log. Start is not
    // repeated, as the component has already started.
    plain.enabled(false);
    plain.enabled(true);
    AddRecorder(object, "b");
    engine.RunFrame();
    // The two listed are a and b; enabling the plain component again did not bring it back.
    EXPECT_EQ(scene.updates().count(), 2u);
    EXPECT_THAT(TakeLog(), ElementsAre("plain.OnDisable", "plain.OnEnable", "b.Awake", "b.OnEnable",
                                       "b.Start", "a.Update", "b.Update"));
}

}  // namespace
}  // namespace engine
