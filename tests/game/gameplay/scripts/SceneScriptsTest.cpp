/*
 * Runs the scene scripts in a real engine with a scene of their own. A test describes an object as
 * JSON, adds it through SceneScriptWorld, which also injects its scripts, and then runs a frame so
 * that they start. From there it drives them with whatever they react to, such as frames,
 * scheduler steps, physics steps or signals, and checks the objects, entities or console lines
 * that result. After a Destroy the tests run another frame before they look at what is left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/ecs/GameCleanupSystems.h"
#include "game/ecs/GameEventListeners.h"
#include "game/ecs/GameEventSystems.h"
#include "game/gameplay/movement/RotateWithSpeedSystem.h"
#include "game/gameplay/scripts/AnimalPathFollower.h"
#include "game/gameplay/scripts/BuildingTrigger.h"
#include "game/gameplay/scripts/CustomPolygon.h"
#include "game/gameplay/scripts/DirTest.h"
#include "game/gameplay/scripts/ObjectEnabler.h"
#include "game/gameplay/scripts/ResetGameTester.h"
#include "game/gameplay/scripts/StaticMapMarker.h"
#include "game/gameplay/scripts/Testcontroller.h"
#include "platform/engine/DataError.h"
#include "platform/engine/DebugDraw.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/physics/Physics.h"
#include "tests/game/gameplay/scripts/SceneScriptTestSupport.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/game/shell/services/ServiceFakes.h"
#include "tests/platform/engine/VectorExpectations.h"

namespace crowd {
namespace {

using engine::Vector3;
using engine::test_support::ExpectNear;
using nlohmann::json;

class SceneScriptsTest : public ::testing::Test, protected test_support::SceneScriptWorld {};

// Keeps one entry per call, so comparing the list with a single entity also shows that the
// listener was not called twice.
class DestroyedEvents final : public IDestroyedListener {
public:
    void OnDestroyed(GameEntity* entity) override { heard.push_back(entity); }
    std::vector<GameEntity*> heard;
};

TEST_F(SceneScriptsTest, AStaticMapMarkerMakesItsEntityAtStartAndFlagsItWhenItsObjectGoes) {
    engine::SceneObject& object =
        AddObject({{"name", "Fountain"},
                   {"position", {4, 1, -2}},
                   {"components",
                    {{{"type", "StaticMapMarker"},
                      {"fields", {{"_spriteName", "Shop"}, {"_permanentlyVisible", true}}}}}}});
    auto* marker = object.GetComponent<StaticMapMarker>();
    // Adding the object only injects the marker. The entity is made when the script starts, in the
    // first frame, so there is none to ask for yet.
    EXPECT_EQ(marker->entity(), nullptr);
    engine.RunFrame();

    GameEntity* entity = marker->entity();
    ASSERT_NE(entity, nullptr);
    EXPECT_TRUE(object.isStatic());
    ExpectNear({4, 1, -2}, entity->position()->Value);
    EXPECT_EQ(entity->mapMarker()->SpriteName, "Shop");
    EXPECT_TRUE(entity->isPermanentlyVisibleMapMarker());

    // Its listeners hear of the end in the next pass, then the cleanup destroys it.
    DestroyedEvents destroyed;
    entity->AddDestroyedListener(&destroyed);
    GameEventSystems events(contexts);
    GameCleanupSystems cleanup(contexts);
    object.Destroy();
    engine.RunFrame();
    // Losing the object only flags the entity. It has to live on until the event pass has told its
    // listeners, which is why Execute comes before Cleanup here.
    EXPECT_TRUE(entity->isDestroyed());
    events.Execute();
    cleanup.Cleanup();
    EXPECT_EQ(destroyed.heard, std::vector<GameEntity*>{entity});
    // The pointer can still be read because a destroyed entity's storage is kept for reuse;
    // isEnabled tells whether it is in use.
    EXPECT_FALSE(entity->isEnabled());
}

TEST_F(SceneScriptsTest, AStaticMapMarkerWhoseEntityIsGoneAlreadyFlagsNothing) {
    const json marker = {{"type", "StaticMapMarker"}, {"fields", {{"_spriteName", "Shop"}}}};
    engine::SceneObject& reused = AddObject({{"name", "Reused"}, {"components", {marker}}});
    engine.RunFrame();
    // The entity is destroyed while the marker still remembers it. Once the storage is reused,
    // that old pointer leads to `later`, so a marker that flagged whatever it pointed at would
    // mark a stranger as destroyed.
    reused.GetComponent<StaticMapMarker>()->entity()->Destroy();
    GameEntity* later = contexts.game().CreateEntity();  // takes the old entity's storage
    reused.Destroy();
    engine.RunFrame();
    EXPECT_FALSE(later->isDestroyed());

    // The scene closing: the contexts are reset before the objects go.
    engine::SceneObject& closing = AddObject({{"name", "Closing"}, {"components", {marker}}});
    engine.RunFrame();
    contexts.game().Reset();
    // Capturing starts after the marker's first frame and the reset, so a line found here could
    // only come from the object's closing.
    test_support::ConsoleCapture console;
    closing.Destroy();
    engine.RunFrame();
    EXPECT_TRUE(console.lines.empty());
}

TEST_F(SceneScriptsTest, ARotateWithSpeedViewSpinsItsEntityAndTheEntityOutlivesItsObject) {
    engine::SceneObject& object = AddObject(
        {{"name", "Windmill"},
         {"rotation", {0, 30, 0}},
         {"components", {{{"type", "RotateWithSpeedView"}, {"fields", {{"_rotateSpeed", {0, 90, 0}}}}}}}});
    engine.RunFrame();
    ASSERT_TRUE(object.entityLink().isLinked());
    auto* entity = static_cast<GameEntity*>(object.entityLink().entity());
    // The entity holds the address of the object's own transform, not a copy, which is why this
    // component has to go when the object does.
    EXPECT_EQ(entity->transform()->Value, &object.transform());
    // The entity's rotation starts at identity even though the object is turned by 30 degrees.
    EXPECT_EQ(entity->rotation()->Value, engine::kIdentity);
    ExpectNear({0, 90, 0}, entity->rotateWithSpeed()->Speed);
    EXPECT_FALSE(entity->hasPosition());
    EXPECT_FALSE(entity->isApplyRotation());

    object.Destroy();
    engine.RunFrame();
    EXPECT_TRUE(entity->isEnabled());
    EXPECT_FALSE(entity->hasTransform());  // it went with the object
    test_support::FakeTimeService time;
    time.Advance(0.5f);
    // The system needs no transform on the entity: 90 degrees per second over 0.5 s turns the
    // rotation by 45 degrees from identity.
    RotateWithSpeedSystem spin(contexts, time);
    spin.Execute();
    EXPECT_NEAR(engine::Angle(engine::kIdentity, entity->rotation()->Value), 45.0f, 0.01f);
}

// Two buildings share one material; each turns see-through on its own.
class BuildingTriggerTest : public SceneScriptsTest {
protected:
    // The sixth letter of the name picks the place, 'A' at x = 0 and 'B' at x = 100, so the
    // volumes of radius 5 lie far apart. Both visitors start at (50, 0, 50), outside either one,
    // and the frame at the end starts the triggers before anyone walks.
    BuildingTriggerTest() {
        for (const char* name : {"BlockA", "BlockB"}) {
            AddObject({{"name", name},
                       {"position", {name[5] == 'A' ? 0 : 100, 0, 0}},
                       {"components",
                        {{{"type", "Renderer"}, {"fields", {{"material", "Building"}}}},
                         {{"type", "Collider"}, {"fields", {{"radius", 5}}}},
                         {{"type", "BuildingTrigger"}}}}});
        }
        for (const char* name : {"A", "B"})
            AddObject({{"name", name}, {"position", {50, 0, 50}}, {"components", {{{"type", "Collider"}}}}});
        engine.RunFrame();
    }

    bool SeeThrough(const char* building) {
        return scene.Find(building)->GetComponent<engine::Renderer>()->material()->shader().isTransparent();
    }
    // Moving a transform reports nothing by itself; the physics step after it finds the overlaps
    // that began or ended. Walk also sets z to 0, so an x near 0 is inside BlockA, while x = 50 is
    // 50 away from both buildings.
    void Walk(const char* who, float x) {
        scene.Find(who)->transform().position({x, 0, 0});
        engine::Physics::Step(layers);
    }

    engine::LayerMatrix layers;
};

TEST_F(BuildingTriggerTest, TheFirstToLeaveMakesTheBuildingOpaqueWhileAnotherIsStillInside) {
    EXPECT_FALSE(SeeThrough("BlockA"));
    Walk("A", 1);
    EXPECT_TRUE(SeeThrough("BlockA"));
    EXPECT_FALSE(SeeThrough("BlockB"));  // its own material instance, not the shared asset
    Walk("B", -1);
    // B went in at x = -1 and has not moved since, so this exit alone is what turns the building
    // opaque.
    Walk("A", 50);
    EXPECT_FALSE(SeeThrough("BlockA"));  // B is still inside: no count is kept
    EXPECT_EQ(scene.Find("BlockA")->GetComponent<engine::Renderer>()->material()->shader().name(), "Diffuse");
    // Coming back in is a new enter, which makes the building see-through again after the early
    // switch.
    Walk("A", 2);
    EXPECT_TRUE(SeeThrough("BlockA"));
}

TEST_F(SceneScriptsTest, ABuildingTriggerNeedsARenderedObjectWithATriggerVolume) {
    test_support::ConsoleCapture console;
    AddObject({{"name", "Bare"}, {"components", {{{"type", "BuildingTrigger"}}}}});
    AddObject(
        {{"name", "NoVolume"},
         {"components",
          {{{"type", "Renderer"}, {"fields", {{"material", "Building"}}}}, {{"type", "BuildingTrigger"}}}}});
    engine.RunFrame();
    // One line per object is expected. "Bare" lacks both the renderer and the collider but reports
    // just the renderer, so that check comes first and ends the setup. The size is asserted
    // because the lines are indexed next.
    ASSERT_EQ(console.lines.size(), 2u);
    EXPECT_NE(console.lines[0].text.find("\"Bare\" needs a Renderer with a material"), std::string::npos);
    EXPECT_NE(console.lines[1].text.find("\"NoVolume\" needs a Collider"), std::string::npos);
}

// An enabler of its own hidden child "Lights", started.
engine::SceneObject& StartEnabler(test_support::SceneScriptWorld& world, const char* name, float delay) {
    // The reference is a path from the root object, such as "Now/Lights", so each enabler in a
    // scene needs a name of its own.
    engine::SceneObject& enabler = world.AddObject(
        {{"name", name},
         {"components",
          {{{"type", "ObjectEnabler"},
            {"fields", {{"_object", {{"object", std::string(name) + "/Lights"}}}, {"_delay", delay}}}}}},
         {"children", {{{"name", "Lights"}, {"active", false}}}}});
    // Frames do not use up the delay; only scheduler->Step does. The second enabler's frame
    // therefore leaves the first one's lights off, even with a delay of 0.
    world.engine.RunFrame();  // starts the routine
    return *enabler.Find("Lights");
}

TEST_F(SceneScriptsTest, AnObjectEnablerActivatesItsObjectAfterTheDelayOnce) {
    engine::SceneObject& now = StartEnabler(*this, "Now", 0.0f);
    engine::SceneObject& later = StartEnabler(*this, "Later", 0.5f);
    EXPECT_FALSE(now.activeSelf());
    EXPECT_FALSE(later.activeSelf());
    scheduler->Step(0.25f);
    EXPECT_TRUE(now.activeSelf());  // a delay of 0 waits for the next step
    EXPECT_FALSE(later.activeSelf());
    // The two steps add up to exactly 0.5, so reaching the delay is enough and it need not be
    // passed.
    scheduler->Step(0.25f);
    EXPECT_TRUE(later.activeSelf());

    // Hiding the lights by hand would expose a routine that runs again, since a further step would
    // switch them back on.
    now.SetActive(false);
    scheduler->Step(1.0f);
    EXPECT_FALSE(now.activeSelf());  // once only
}

TEST_F(SceneScriptsTest, AnObjectEnablerThatGoesBeforeItsDelayActivatesNothing) {
    engine::SceneObject& lights = StartEnabler(*this, "Enabler", 1.0f);
    // Only the component is destroyed. The object and its child stay, so `lights` is still valid
    // to read after the delay of 1 s has passed.
    scene.Find("Enabler")->GetComponent<ObjectEnabler>()->Destroy();
    engine.RunFrame();
    scheduler->Step(2.0f);
    EXPECT_FALSE(lights.activeSelf());
}

TEST_F(SceneScriptsTest, EditorFieldsThatCannotWorkAreRefusedWhenTheSceneLoads) {
    // Each entry breaks one rule: a reference that is null, a required field left out, an unknown
    // gizmo type, or a layer mask that is a bare number instead of a list. The layers 32 and -1
    // are refused as well, and the valid 3 beside 32 does not save its list.
    const json refused[] = {
        {{"name", "E"}, {"components", {{{"type", "ObjectEnabler"}, {"fields", {{"_object", nullptr}}}}}}},
        {{"name", "D"}, {"components", {{{"type", "DirTest"}, {"fields", {{"_arrow", nullptr}}}}}}},
        {{"name", "M"}, {"components", {{{"type", "StaticMapMarker"}}}}},
        {{"name", "P"},
         {"components", {{{"type", "CustomPolygon"}, {"fields", {{"_gizmoType", "Dotted"}}}}}}},
        {{"name", "F"}, {"components", {{{"type", "SmoothFollow"}}}}},
        {{"name", "T"}, {"components", {{{"type", "Testcontroller"}, {"fields", {{"_layerMask", 8}}}}}}},
        {{"name", "U"},
         {"components", {{{"type", "Testcontroller"}, {"fields", {{"_layerMask", json::array({3, 32})}}}}}}},
        {{"name", "V"},
         {"components", {{{"type", "Testcontroller"}, {"fields", {{"_layerMask", json::array({-1})}}}}}}},
    };
    for (const json& object : refused)
        EXPECT_THROW(AddObject(object), engine::DataError) << object.dump();
}

// A target at the origin, turned a quarter to the right, and a follow camera that starts behind
// where it faced before, at the height it keeps above it, looking along +z (both under a rig at
// the origin, so that the camera's reference reaches the target).
class SmoothFollowTest : public SceneScriptsTest {
protected:
    // No frame runs here, so a test can still change the target before the camera first moves. At
    // a yaw of 90 degrees the target faces +x, which puts the camera's goal at (-10, 5, 0), a
    // quarter circle away from its start.
    SmoothFollowTest() {
        engine::SceneObject& rig = AddObject(
            {{"name", "Rig"},
             {"children",
              {{{"name", "Target"}, {"rotation", {0, 90, 0}}},
               {{"name", "Camera"},
                {"position", {0, 5, -10}},
                {"components",
                 {{{"type", "SmoothFollow"}, {"fields", {{"_target", {{"object", "Rig/Target"}}}}}}}}}}}});
        target = rig.Find("Target");
        camera = rig.Find("Camera");
    }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            engine.RunFrame();
    }

    engine::SceneObject* target = nullptr;
    engine::SceneObject* camera = nullptr;
};

TEST_F(SmoothFollowTest, EasesItsYawPlaceAndViewBehindTheTargetOverFrames) {
    RunFrames(1);
    // A frame of 1/60 s moves each eased value a twentieth of the way (damping 3): the yaw to 4.5
    // degrees, the place a twentieth of the way to 10 behind the target at that yaw.
    const float yaw = glm::radians(4.5f);
    // At 4.5 degrees the goal is about (-0.785, 5, -9.969). A twentieth of the way there from (0,
    // 5, -10) is about (-0.039, 5, -9.998); the height already fits and stays at 5.
    ExpectNear({-10.0f * std::sin(yaw) / 20.0f, 5, -10.0f + 10.0f * (1.0f - std::cos(yaw)) / 20.0f},
               camera->transform().position());
    // Looking at the target from 5 up and 10 back means pitching down by atan(5 / 10) = 26.565
    // degrees, and one frame covers a twentieth of that, about 1.33. The tolerance takes up the
    // small sideways shift.
    EXPECT_NEAR(engine::Angle(engine::kIdentity, camera->transform().rotation()), 26.565f / 20.0f, 0.05f);

    RunFrames(10);
    EXPECT_GT(engine::Distance(camera->transform().position(), {-10, 5, 0}), 5.0f);  // still on its way

    // At 1/60 s a frame this is ten seconds, long enough for the remaining gap to shrink below the
    // tolerance.
    RunFrames(600);
    ExpectNear({-10, 5, 0}, camera->transform().position());
    ExpectNear(engine::Normalize(Vector3(10, -5, 0)), camera->transform().forward());
}

TEST_F(SmoothFollowTest, EasesItsHeightOnItsOwnAndFollowsATargetThatMoves) {
    // Facing +z makes the starting place (0, 5, -10) the goal, so the first frame moves the camera
    // nowhere and the height can be watched alone.
    target->transform().eulerAngles({0, 0, 0});  // already behind it
    RunFrames(1);
    target->transform().position({0, 4, 0});
    // One frame of 1/60 s at damping 2 covers 1/30 of the rise of 4, which takes the height from 5
    // to about 5.133.
    RunFrames(1);
    // A thirtieth of the way up (damping 2); over the ground it stays where it is.
    ExpectNear({0, 5.0f + 4.0f / 30.0f, -10}, camera->transform().position());
    RunFrames(600);
    ExpectNear({0, 9, -10}, camera->transform().position());

    // The goal is 10 behind the target and 5 above it: z = 20 - 10 = 10 and y = 4 + 5 = 9.
    target->transform().position({0, 4, 20});
    RunFrames(600);
    ExpectNear({0, 9, 10}, camera->transform().position());
}

// A ray test above a roof on layer 3, with a sign on layer 4 beside the roof.
TEST_F(SceneScriptsTest, ATestcontrollerDrawsItsRayDownToWhatItHitsOrItsWholeLength) {
    engine::SceneObject& roof = AddObject(
        {{"name", "Roof"}, {"layer", 3}, {"position", {0, 2, 0}}, {"components", {{{"type", "Collider"}}}}});
    AddObject(
        {{"name", "Sign"}, {"layer", 4}, {"position", {5, 6, 0}}, {"components", {{{"type", "Collider"}}}}});
    engine::SceneObject& probe =
        AddObject({{"name", "Probe"},
                   {"position", {0, 10, 0}},
                   {"components",
                    {{{"type", "Testcontroller"},
                      {"fields", {{"_layerMask", json::array({3})}, {"_distance", 20}}}}}}});
    // One line is expected after each frame, so those of earlier frames must be gone. EXPECT_EQ
    // does not stop the test, so an empty list gives a default line instead of calling back() on
    // nothing.
    const auto drawn = [] {
        EXPECT_EQ(engine::DebugDraw::lines().size(), 1u);
        return engine::DebugDraw::lines().empty() ? engine::DebugDraw::Line{}
                                                  : engine::DebugDraw::lines().back();
    };

    engine.RunFrame();
    engine::DebugDraw::Line line = drawn();
    ExpectNear({0, 10, 0}, line.start);
    // The ray starts at height 10 and ends at 2, the roof's height, well short of its full length
    // of 20.
    ExpectNear({0, 2, 0}, line.end);
    EXPECT_EQ(line.color, Testcontroller::kHitColor);

    // The sign at height 6 lies under the probe, but the mask names layer 3 alone. The ray passes
    // it and runs its full length, from 10 down to -10.
    probe.transform().position({5, 10, 0});  // over the sign, whose layer is left out
    engine.RunFrame();
    line = drawn();
    ExpectNear({5, -10, 0}, line.end);
    EXPECT_EQ(line.color, Testcontroller::kMissColor);

    probe.transform().position({0, 10, 0});
    // Back over the roof the ray would hit again; with the roof inactive it runs on to -10.
    roof.SetActive(false);
    engine.RunFrame();
    ExpectNear({0, -10, 0}, drawn().end);
}

TEST_F(SceneScriptsTest, AnAnimalSpawnerTakesTheContextsAndDoesNothing) {
    // Capturing begins before the object is added, so anything logged while it is read or injected
    // counts too.
    test_support::ConsoleCapture console;
    AddObject({{"name", "Farm"}, {"components", {{{"type", "AnimalSpawner"}}}}});
    engine.RunFrame();
    EXPECT_EQ(contexts.game().count(), 0);
    EXPECT_TRUE(console.lines.empty());
}

TEST_F(SceneScriptsTest, ACustomPolygonReadsItsCornersFromTheScene) {
    engine::SceneObject& object = AddObject({{"name", "Park"},
                                             {"position", {10, 0, 0}},
                                             {"components",
                                              {{{"type", "CustomPolygon"},
                                                {"fields",
                                                 {{"points",
                                                   {{{"position", {0, 0, 0}}},
                                                    {{"position", {2, 0, 0}}, {"inTangent", {0, 0, -1}}},
                                                    {{"position", {2, 0, 2}}},
                                                    {{"position", {0, 0, 2}}}}},
                                                  {"_gizmoType", "Solid"}}}}}}});
    const auto* polygon = object.GetComponent<CustomPolygon>();
    ASSERT_EQ(polygon->points.size(), 4u);
    ExpectNear({0, 0, -1}, polygon->points[1].inTangent);
    // The scene gives this corner an inTangent and no outTangent, so (1, 0, 0) is what the code
    // fills in.
    ExpectNear({1, 0, 0}, polygon->points[1].outTangent);
    ASSERT_EQ(polygon->triangles().size(), 2u);
    // Each triangle is half of the 2 by 2 square, so a plain share of the area would be 0.5. The
    // last weight has to be exactly 1 instead.
    EXPECT_EQ(polygon->triangles().back().Weight, 1.0f);
}

TEST_F(SceneScriptsTest, AnAnimalPathFollowerDropsTheRequestInProgressWhenItArrivesThenCallsItsAction) {
    AddObject({{"name", "Ground"},
               {"position", {10, 0, 10}},
               {"components", {{{"type", "NavigationArea"}, {"fields", {{"size", {20, 0, 20}}}}}}}});
    // At speed 120 a frame of 1/60 s covers 2 units. The first target is 1 unit away, so the goat
    // gets there in a single frame of walking.
    engine::SceneObject& object =
        AddObject({{"name", "Goat"},
                   {"position", {5, 0, 5}},
                   {"components", {{{"type", "AnimalPathFollower"}, {"fields", {{"speed", 120}}}}}}});
    auto* goat = object.GetComponent<AnimalPathFollower>();
    EXPECT_FALSE(goat->OnTargetReachedAction());
    int reached = 0;
    // The check inside the action fixes the order: the pending request must already be dropped
    // when the action is called, so an action can ask for a new path without losing it.
    goat->OnTargetReachedAction([&] {
        ++reached;
        EXPECT_TRUE(goat->requester().isDone());
    });

    goat->SearchPath({6, 0, 5});
    engine.RunFrame();            // the route is set out
    goat->SearchPath({6, 0, 9});  // still in progress when the walk ends
    engine.RunFrame();            // arrives
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(goat->hasPath());  // the later request was dropped
    // These frames give the later request time to show itself. Had it survived, the goat would
    // leave for z = 9 and could call the action a second time.
    for (int i = 0; i < 3; ++i)
        engine.RunFrame();
    EXPECT_EQ(reached, 1);
    ExpectNear({6, 0, 5}, goat->position());
}

TEST_F(SceneScriptsTest, DirTestPointsItsArrowAlongTheLastTenStickDirections) {
    engine::SceneObject& object =
        AddObject({{"name", "Dir"},
                   {"components",
                    {{{"type", "DirTest"},
                      {"fields", {{"_arrow", {{"object", "Dir/Arrow"}, {"component", "RectTransform"}}}}}}}},
                   {"children", {{{"name", "Arrow"}, {"components", {{{"type", "RectTransform"}}}}}}}});
    engine.RunFrame();
    const engine::Transform& arrow = object.Find("Arrow")->transform();

    // The signal carries the vertical part first and the horizontal part second, so (1, 10) tilts
    // the arrow towards (10, 1, 0).
    bus->Fire(AxisSignal{1.0f, 10.0f});  // far to the right: dropped once ten more have come
    ExpectNear(engine::Normalize({10, 1, 0}), arrow.up());
    for (int i = 0; i < 10; ++i)
        bus->Fire(AxisSignal{1.0f, 0.0f});
    // Ten straight-up signals have pushed the first one out. If it still counted, the sum would be
    // (10, 11, 0) and the arrow would lean to the right.
    ExpectNear({0, 1, 0}, arrow.up());
    bus->Fire(AxisSignal{0.0f, 1.0f});  // no vertical part: ignored
    ExpectNear({0, 1, 0}, arrow.up());

    // Only the script goes. The arrow belongs to a child object that stays, so its direction can
    // still be read after the last signal.
    object.GetComponent<DirTest>()->Destroy();
    engine.RunFrame();
    bus->Fire(AxisSignal{1.0f, -10.0f});  // no longer listening
    ExpectNear({0, 1, 0}, arrow.up());
}

class ResetRequests final {
public:
    explicit ResetRequests(GameContext& game) : _game(game) {}
    void OnResetGame(const ResetGameSignal&) {
        // The count is taken while the signal is being delivered, because a count after ResetGame
        // returns could not tell which came first, the entity or the signal.
        resetEntitiesAtSignal = _game.GetGroup(GameMatcher::ResetGame()).count();
    }
    // -1 means that no signal came, 0 that it came before the entity was made, and 1 that the
    // entity was there first.
    int resetEntitiesAtSignal = -1;

private:
    GameContext& _game;
};

TEST_F(SceneScriptsTest, ResetGameTesterMakesTheResetEntityBeforeItFiresTheSignal) {
    engine::SceneObject& object =
        AddObject({{"name", "Tester"}, {"components", {{{"type", "ResetGameTester"}}}}});
    ResetRequests requests(contexts.game());
    bus->Subscribe(&requests, &ResetRequests::OnResetGame);
    object.GetComponent<ResetGameTester>()->ResetGame();
    EXPECT_EQ(requests.resetEntitiesAtSignal, 1);
    // The bus belongs to the fixture and outlives this local listener, so the subscription must
    // end before the listener goes out of scope.
    bus->Unsubscribe(&requests, &ResetRequests::OnResetGame);
}

TEST_F(SceneScriptsTest, TriggerTestLogsEachEnterAndExit) {
    AddObject({{"name", "Probe"}, {"components", {{{"type", "Collider"}}, {{"type", "TriggerTest"}}}}});
    engine::SceneObject& visitor =
        AddObject({{"name", "Visitor"}, {"position", {9, 0, 0}}, {"components", {{{"type", "Collider"}}}}});
    engine.RunFrame();
    // Capturing starts after the first frame, so only lines logged during the two physics steps
    // are compared.
    test_support::ConsoleCapture console;
    engine::LayerMatrix layers;
    // Each move gets a physics step of its own. Moving in and out again before a single step would
    // leave no overlap for it to find, and neither line would be logged.
    visitor.transform().position({0.5f, 0, 0});
    engine::Physics::Step(layers);
    visitor.transform().position({9, 0, 0});
    engine::Physics::Step(layers);
    EXPECT_EQ(console.texts(),
              (std::vector<std::string>{"[TriggerTest]: Tigger enter", "[TriggerTest]: Tigger exit"}));
}

}  // namespace
}  // namespace crowd
