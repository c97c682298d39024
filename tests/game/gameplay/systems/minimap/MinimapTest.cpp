/*
 * Checks the minimap's two systems: the one that places and hides map markers around a single
 * target, and the one that turns the arrow with that target. Marker tests run the map and then the
 * event systems in each pass, so both the components and the visibility events can be compared.
 * The setup and arrow tests call their system directly, to cover a missing target, several targets
 * and a bad radius.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/ecs/GameEventListeners.h"
#include "game/ecs/GameEventSystems.h"
#include "game/gameplay/systems/minimap/ApplyArrowRotationSystem.h"
#include "game/gameplay/systems/minimap/MapSystem.h"
#include "game/shell/settings/Settings.h"
#include "platform/ecs/EcsError.h"
#include "platform/engine/Math.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/platform/engine/VectorExpectations.h"

namespace crowd {
namespace {

using engine::Vector3;
using engine::test_support::ExpectNear;

// Counts the visibility events of the markers it listens to.
class VisibilityEvents final : public IVisibleListener, public IVisibleRemovedListener {
public:
    // Has to be called before the pass whose events are to be counted. The two counters are shared
    // by every marker registered here.
    void Listen(GameEntity& marker) {
        marker.AddVisibleListener(this);
        marker.AddVisibleRemovedListener(this);
    }
    void OnVisible(GameEntity* /*entity*/) override { ++shown; }
    void OnVisibleRemoved(GameEntity* /*entity*/) override { ++hidden; }

    int shown = 0;
    int hidden = 0;
};

// A map of radius 10 centred on a target at (0, 5, 0), with the event systems run after the map as
// the runner's list would run them.
class MinimapTest : public ::testing::Test {
protected:
    // The target stands at height 5 while markers use other heights, so a distance that took
    // height into account would give wrong results in the tests below.
    MinimapTest() {
        map.Initialize();
        target->AddPosition(Vector3(0, 5, 0));
        target->isMapTarget(true);
    }

    GameEntity& Marker(const Vector3& position, bool permanentlyVisible = false) {
        GameEntity* marker = game.CreateEntity();
        marker->AddPosition(position);
        marker->AddMapMarker("Shop");
        marker->isPermanentlyVisibleMapMarker(permanentlyVisible);
        return *marker;
    }

    // The map goes first because the event systems report the changes it has made; the other way
    // round, a change would be heard one pass late.
    void Pass() {
        map.Execute();
        events.Execute();
    }

    Contexts contexts;
    GameContext& game = contexts.game();
    MapSettings settings{10.0f};
    MapSystem map{contexts, settings};
    GameEventSystems events{contexts};
    GameEntity* target = game.CreateEntity();
};

// A place on the map is the offset from the target divided by the radius, with world x and z
// becoming map x and y: (3, 4) gives (0.3, 0.4). The offset (6, 8) is exactly 10 long and counts
// as outside, so only the permanent marker is shown there. The offset (-15, 20) is 25 long, so a
// permanent marker is divided by 25 instead and lands on the rim at (-0.6, 0.8).
TEST_F(MinimapTest, MarkersInsideTheRadiusAreShownWhereTheyStandOnTheMap) {
    const struct {
        const char* name;
        Vector3 position;
        bool permanentlyVisible;
        bool shown;
        Vector3 onMap;
    } cases[] = {
        {"on the radius", {6, -3, 8}, false, false, {0, 0, 0}},
        {"on the radius, permanent", {6, -3, 8}, true, true, {0.6f, 0.8f, 0}},
        {"just inside", {5.9999f, 0, 8}, false, true, {0.59999f, 0.8f, 0}},
        {"height ignored", {3, 40, 4}, false, true, {0.3f, 0.4f, 0}},
        {"on the target", {0, -7, 0}, false, true, {0, 0, 0}},
        {"far, permanent: on the rim", {-15, 0, 20}, true, true, {-0.6f, 0.8f, 0}},
        {"behind and left", {-3, 0, -4}, false, true, {-0.3f, -0.4f, 0}},
    };
    std::vector<GameEntity*> markers;
    for (const auto& c : cases)
        markers.push_back(&Marker(c.position, c.permanentlyVisible));
    Pass();
    for (std::size_t i = 0; i < markers.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(markers[i]->isVisible(), cases[i].shown);
        // A marker hidden from the start gets no map position at all, so the zero vector in its
        // case is never compared.
        EXPECT_EQ(markers[i]->hasMapMarkerPosition(), cases[i].shown);
        if (cases[i].shown)
            ExpectNear(cases[i].onMap, markers[i]->mapMarkerPosition()->Value);
    }
}

TEST_F(MinimapTest, AMarkerThatLeavesTheRadiusIsHiddenOnceAndKeepsItsLastPlace) {
    GameEntity& marker = Marker({3, 0, 4});
    VisibilityEvents visibility;
    visibility.Listen(marker);
    Pass();
    EXPECT_EQ(visibility.shown, 1);
    ExpectNear({0.3f, 0.4f, 0}, marker.mapMarkerPosition()->Value);

    // The offset (9, 12) is 15 long, outside the radius of 10. The second pass shows that a marker
    // which stays outside is not reported hidden again.
    marker.ReplacePosition(Vector3(9, 0, 12));
    Pass();
    Pass();
    EXPECT_FALSE(marker.isVisible());
    EXPECT_EQ(visibility.hidden, 1);
    EXPECT_EQ(visibility.shown, 1);
    ExpectNear({0.3f, 0.4f, 0}, marker.mapMarkerPosition()->Value);

    // Without a target nothing changes, wherever the marker goes.
    target->isMapTarget(false);
    // This spot is well inside the radius, so only the missing target keeps the marker hidden and
    // its old place unchanged.
    marker.ReplacePosition(Vector3(1, 0, 0));
    Pass();
    EXPECT_FALSE(marker.isVisible());
    ExpectNear({0.3f, 0.4f, 0}, marker.mapMarkerPosition()->Value);
}

TEST(MinimapSetupTest, TheArrowStartsStraightAheadAndTheRadiusMustBePositive) {
    Contexts contexts;
    MapSystem map(contexts, MapSettings{10.0f});
    map.Initialize();
    ASSERT_TRUE(contexts.game().hasArrowRotation());
    EXPECT_EQ(contexts.game().arrowRotation()->Value, engine::kIdentity);
    map.Execute();  // no target: nothing to do
    // Initialize can run only once on the same contexts, since the arrow rotation it makes is
    // still there.
    EXPECT_THROW(map.Initialize(), ecs::EcsError);

    for (int i = 0; i < 2; ++i) {
        GameEntity* target = contexts.game().CreateEntity();
        target->AddPosition(Vector3(0.0f));
        target->isMapTarget(true);
    }
    EXPECT_THROW(map.Execute(), ecs::EcsError);  // two targets

    // NaN is listed because it compares false with everything: a check for radius <= 0 alone would
    // let it through.
    for (float radius : {0.0f, -1.0f, std::nanf("")})
        EXPECT_THROW(MapSystem(contexts, MapSettings{radius}), std::invalid_argument) << radius;
}

TEST(ApplyArrowRotationSystemTest, TheArrowTurnsWithTheTargetAndSeveralTargetsAreAnError) {
    Contexts contexts;
    GameContext& game = contexts.game();
    ApplyArrowRotationSystem arrow(contexts);
    arrow.Execute();
    EXPECT_FALSE(game.hasArrowRotation());  // no target: nothing made

    GameEntity* target = game.CreateEntity();
    target->isMapTarget(true);
    for (float yaw : {0.0f, 180.0f, 90.0f}) {
        // The target has no rotation before the first round, so this call adds it then and
        // replaces it later. The arrow likewise is made in the first round and updated in the
        // other two.
        target->ReplaceRotation(engine::Euler(0, yaw, 0));
        arrow.Execute();
        ASSERT_TRUE(game.hasArrowRotation());
        EXPECT_EQ(game.arrowRotation()->Value, target->rotation()->Value) << yaw;
    }

    GameEntity* second = game.CreateEntity();
    second->isMapTarget(true);
    second->AddRotation(engine::kIdentity);
    // The capture has to exist before Execute, because the error is written to the console as well
    // as thrown. The text is compared literally, spelling included.
    test_support::ConsoleCapture console;
    EXPECT_THROW(arrow.Execute(), ecs::EcsError);
    EXPECT_EQ(console.texts(),
              std::vector<std::string>{
                  "[ApplyArrowRotationSystem]: More then one map target found. Current count: 2"});
}

}  // namespace
}  // namespace crowd
