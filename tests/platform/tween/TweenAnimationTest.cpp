/*
 * Loads small scenes from JSON, plays the animation on their "Panel" object and checks the
 * property it drives and the view events it sends. Time passes only as a test calls Step on the
 * shared runner, so expected values follow from the seconds given. Events go by object path to
 * children of the panel, which either log their name or play the animation back. The runner and
 * the log are shared by all tests of the process, so the fixture clears both around each one. The
 * parameterized test at the end loads faulty fields and checks the error that refuses them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/DataError.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneFileReader.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/ViewEvent.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/TweenComponents.h"
#include "tests/TestNames.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace tween {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Writes "<object name>" into a shared log each time the view event reaches it.
class EventLog final : public engine::Component, public engine::IViewEventHandler {
public:
    void OnViewEvent() override { log.push_back(sceneObject().name()); }
    // Static, so the loggers on "Opened" and "Closed" write into one list and a test sees the
    // order of events across objects.
    static inline std::vector<std::string> log;
};

// Plays its parent's animation back when the view event reaches it, as a view model that answers
// the end of an animation does through a binding.
class PlayBack final : public engine::Component, public engine::IViewEventHandler {
public:
    void OnViewEvent() override {
        // Works only on a child of the object that holds the TweenAnimation; neither the parent
        // nor the component is checked for null.
        transform().parent()->sceneObject().GetComponent<TweenAnimation>()->PlayBackwards();
    }
};

class TweenAnimationTest : public ::testing::Test {
protected:
    // The scene text names components by string, so the types have to be registered before Load.
    // The log is static and may still hold the names of an earlier test.
    TweenAnimationTest() {
        RegisterTweenComponents(engine.componentTypes());
        engine.componentTypes().Register<EventLog>("EventLog");
        engine.componentTypes().Register<PlayBack>("PlayBack");
        EventLog::log.clear();
    }
    // The shared runner outlives the fixture. This body runs before `engine` is destroyed, so the
    // tweens go while the objects they move still exist.
    ~TweenAnimationTest() override { TweenRunner::shared().KillAll(); }

    // Splices the given fields, a whole JSON object, into the text of a one-panel scene and moves
    // the object read into `scene`. The panel has a CanvasGroup for fades to drive. The children's
    // names matter, as listeners are given by paths such as "Panel/Opened". A reader that refuses
    // the fields throws out of here.
    engine::SceneObject& Load(const std::string& animationFields) {
        const std::string text = R"({"objects": [{"name": "Panel", "components": [{"type": "CanvasGroup"},
            {"type": "TweenAnimation", "fields": )" +
                                 animationFields +
                                 R"(}], "children": [{"name": "Opened", "components": [{"type": "EventLog"}]},
            {"name": "Closed", "components": [{"type": "EventLog"}]},
            {"name": "Back", "components": [{"type": "PlayBack"}]}]}]})";
        auto content = engine::SceneFileReader("scenes/Panel.json", engine.resources())
                           .ReadScene(nlohmann::json::parse(text));
        return scene.Add(std::move(content.roots.at(0)));
    }

    // Must come before `scene`, which refers to a scene made by this engine.
    engine::Engine engine{engine::test_support::TestSettings()};
    engine::Scene& scene = engine.scenes().CreateScene("Screens");
};

// Linear from 0 to 1 in one second, so alpha equals the seconds played: 0.6 after a step of 0.6.
constexpr const char* kFadeIn = R"({"kind": "Fade", "from": 0, "to": 1, "duration": 1, "ease": "Linear",
    "onCompleted": [{"object": "Panel/Opened", "component": "EventLog"}],
    "onRewound": [{"object": "Panel/Closed", "component": "EventLog"}]})";

TEST_F(TweenAnimationTest, RestartsFromTheStartAndPlaysBackFromWhereItIs) {
    engine::SceneObject& panel = Load(kFadeIn);
    auto& fade = *panel.GetComponent<TweenAnimation>();
    auto& group = *panel.GetComponent<engine::CanvasGroup>();

    fade.Restart();
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    TweenRunner::shared().Step(0.6f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.6f);

    // Going back takes the time already played: 0.6 - 0.2 leaves 0.4, and the step of 0.5 runs
    // past the start and stops at 0.
    fade.PlayBackwards();  // from 0.6 back to the start
    TweenRunner::shared().Step(0.2f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.4f);
    TweenRunner::shared().Step(0.5f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    EXPECT_FALSE(fade.isPlaying());
    EXPECT_THAT(EventLog::log, ElementsAre("Closed"));

    fade.Restart();
    // Half a second more than the duration: alpha stops at 1 and the end is told once.
    TweenRunner::shared().Step(1.5f);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    EXPECT_THAT(EventLog::log, ElementsAre("Closed", "Opened"));
}

TEST_F(TweenAnimationTest, AListenerOfItsEndCanPlayItBackAtOnce) {
    engine::SceneObject& panel = Load(R"({"kind": "Fade", "from": 0, "to": 1, "duration": 1, "ease": "Linear",
        "onCompleted": [{"object": "Panel/Back", "component": "PlayBack"}],
        "onRewound": [{"object": "Panel/Closed", "component": "EventLog"}]})");
    auto& fade = *panel.GetComponent<TweenAnimation>();
    auto& group = *panel.GetComponent<engine::CanvasGroup>();

    fade.Restart();
    // The call to PlayBackwards comes from inside this Step, through the event to "Back". The
    // animation must therefore still be playing afterwards, and not be marked as ended once its
    // listener returns.
    TweenRunner::shared().Step(1.0f);  // at its end: the listener plays it back
    EXPECT_TRUE(fade.isPlaying());
    EXPECT_TRUE(fade.isBackwards());
    TweenRunner::shared().Step(0.25f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.75f);
    TweenRunner::shared().Step(0.75f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    EXPECT_FALSE(fade.isPlaying());
    // "Opened" is missing because onCompleted goes to the PlayBack component here, not to a
    // logger.
    EXPECT_THAT(EventLog::log, ElementsAre("Closed"));
}

TEST_F(TweenAnimationTest, CompletingJumpsToTheEndOfTheWayItPlays) {
    engine::SceneObject& panel = Load(kFadeIn);
    auto& fade = *panel.GetComponent<TweenAnimation>();
    fade.Restart();
    TweenRunner::shared().Step(0.3f);
    fade.Complete();
    EXPECT_FLOAT_EQ(panel.GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_FALSE(fade.isPlaying());
    // The log is read only after another step, so a second "Opened" from a tween left in the
    // runner would show.
    TweenRunner::shared().Step(0.3f);
    EXPECT_THAT(EventLog::log, ElementsAre("Opened"));
}

TEST_F(TweenAnimationTest, ScalesAndMovesItsObject) {
    engine::SceneObject& scaled =
        Load(R"({"kind": "Scale", "from": 0.5, "to": 1.5, "duration": 2, "ease": "Linear"})");
    scaled.GetComponent<TweenAnimation>()->Restart();
    // Half of the two seconds: 0.5 + 0.5 * (1.5 - 0.5) = 1.
    TweenRunner::shared().Step(1.0f);
    EXPECT_FLOAT_EQ(scaled.transform().localScale(), 1.0f);

    engine::SceneObject& moved = Load(R"({"kind": "Move", "from": [0, 0, 0], "to": [0, 10, 0], "duration": 1,
        "autoPlay": true})");
    engine.RunFrame();  // it starts by itself
    EXPECT_TRUE(moved.GetComponent<TweenAnimation>()->isPlaying());
    // No ease is given, so the test steps through the whole duration and checks the end position,
    // not a point on the way.
    TweenRunner::shared().Step(1.0f);
    EXPECT_FLOAT_EQ(moved.transform().localPosition().y, 10.0f);
}

TEST_F(TweenAnimationTest, ADestroyedAnimationLeavesTheRunner) {
    engine::SceneObject& panel = Load(kFadeIn);
    auto& fade = *panel.GetComponent<TweenAnimation>();
    fade.Restart();
    panel.Destroy();
    engine.RunFrame();
    // Two seconds would finish the one-second fade, so a tween left behind would log "Opened".
    // `panel` and `fade` must not be used after the frame above.
    TweenRunner::shared().Step(2.0f);  // reaches no destroyed animation
    EXPECT_TRUE(EventLog::log.empty());
}

// `problem` is only a part of the expected message, while `field` must match in full.
struct BadAnimation {
    const char* fields;
    const char* field;
    const char* problem;
};

// Where both ends are wrong, as in the Move row with plain numbers, the error names "from".
const BadAnimation kBadAnimations[] = {
    {R"({"kind": "Spin", "from": 0, "to": 1, "duration": 1})", "TweenAnimation.kind",
     "\"Fade\", \"Scale\" or"},
    {R"({"kind": "Scale", "from": 0, "to": 1, "duration": 0})", "TweenAnimation.duration", "more than 0"},
    {R"({"kind": "Scale", "from": 0, "to": 1, "duration": 1, "ease": "Bounce"})", "TweenAnimation.ease",
     "no ease named 'Bounce'"},
    {R"({"kind": "Fade", "from": 0, "to": 2, "duration": 1})", "TweenAnimation.to", "alphas from 0 to 1"},
    {R"({"kind": "Move", "from": 0, "to": 1, "duration": 1})", "TweenAnimation.from", "[x, y, z]"},
};

class BadAnimationTest : public TweenAnimationTest, public ::testing::WithParamInterface<BadAnimation> {};

TEST_P(BadAnimationTest, IsRefusedNamingTheField) {
    // Only a DataError is caught; any other exception leaves the body and fails the test.
    try {
        Load(GetParam().fields);
        FAIL() << "accepted " << GetParam().fields;
    } catch (const engine::DataError& error) {
        EXPECT_EQ(error.object(), "Panel");
        EXPECT_EQ(error.field(), GetParam().field);
        EXPECT_THAT(error.what(), HasSubstr(GetParam().problem));
    }
}

INSTANTIATE_TEST_SUITE_P(Animations, BadAnimationTest, ::testing::ValuesIn(kBadAnimations),
                         (test_names::ByFields<&BadAnimation::field, &BadAnimation::problem>{}));

}  // namespace
}  // namespace tween
