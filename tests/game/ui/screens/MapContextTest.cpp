#include "game/ui/screens/MapContext.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/ecs/GameCleanupSystems.h"
#include "game/ecs/GameEventSystems.h"
#include "game/gameplay/systems/minimap/MapSystem.h"
#include "game/shell/settings/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/UserInterface.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/platform/engine/VectorExpectations.h"

namespace crowd {
namespace {

using engine::Vector3;
using engine::test_support::ExpectNear;

// Two rotations are the same turn when q and -q agree.
void ExpectSameRotation(const engine::Quaternion& expected, const engine::Quaternion& actual) {
    EXPECT_NEAR(std::abs(glm::dot(expected, actual)), 1.0f, 1e-4f);
}

// An active minimap on a map area 200 units wide, fed by the Game context's events as the
// runner's list would run them: the map model, the event systems, then the cleanup.
class MapContextTest : public ::testing::Test {
protected:
    MapContextTest() {
        markers.Markers = {{"Shop", "shop-icon", 20.0f}, {"Shop", "second-style", 99.0f}};
        mapArea.size({200.0f, 120.0f});
        map.Initialize();
        screen.MapRect(&mapArea);
        screen.Activate();
    }

    void Pass() {
        events.Execute();
        cleanup.Cleanup();
    }

    GameEntity& Marker(const std::string& sprite = "Shop") {
        GameEntity* marker = game.CreateEntity();
        marker->AddPosition(Vector3(0.0f));
        marker->AddMapMarker(sprite);
        return *marker;
    }

    std::size_t ImageCount() const { return mapArea.sceneObject().childCount(); }
    engine::SceneObject& Image(std::size_t index) const { return mapArea.sceneObject().child(index); }

    Contexts contexts;
    GameContext& game = contexts.game();
    MapMarkers markers;
    MapSystem map{contexts, MapSettings{10.0f}};
    GameEventSystems events{contexts};
    GameCleanupSystems cleanup{contexts};
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().CreateScene("Ui");
    engine::RectTransform& mapArea = scene.CreateObject("Map").AddComponent<engine::RectTransform>();
    MapContext screen{contexts, markers};
};

TEST_F(MapContextTest, AMarkerGetsAnImageOfItsStyleThatFollowsItsPlaceAndVisibility) {
    GameEntity& marker = Marker();
    Pass();
    ASSERT_EQ(ImageCount(), 1u);
    engine::SceneObject& image = Image(0);
    EXPECT_EQ(image.name(), "Marker");
    EXPECT_EQ(image.GetComponent<engine::Image>()->sprite().name,
              "shop-icon");  // the first style of the name
    EXPECT_EQ(image.GetComponent<engine::RectTransform>()->size(), engine::Vector2(20.0f, 20.0f));
    // Not visible yet: a hidden image at the pivot of the map area.
    EXPECT_FALSE(image.GetComponent<engine::Image>()->enabled());
    ExpectNear({0, 0, 0}, image.transform().localPosition());

    marker.isVisible(true);
    marker.ReplaceMapMarkerPosition(Vector3(0.6f, 0.8f, 0.0f));
    Pass();
    EXPECT_TRUE(image.GetComponent<engine::Image>()->enabled());
    ExpectNear({54, 72, 0}, image.transform().localPosition());  // 0.6 and 0.8 of (100 - 10)

    marker.ReplaceMapMarkerPosition(Vector3(0.0f));
    marker.isVisible(false);
    Pass();
    ExpectNear({0, 0, 0}, image.transform().localPosition());
    EXPECT_FALSE(image.GetComponent<engine::Image>()->enabled());
}

TEST_F(MapContextTest, ADestroyedMarkerLosesItsImageOnce) {
    GameEntity& kept = Marker();
    GameEntity& gone = Marker();
    Pass();
    ASSERT_EQ(ImageCount(), 2u);
    engine::SceneObject& keptImage = Image(0);

    // `Destroyed` reaches the screen first, then the cleanup's removal of `MapMarker` finds no image.
    gone.isDestroyed(true);
    Pass();
    Pass();
    engine.RunFrame();  // the image object goes at the end of the frame
    ASSERT_EQ(ImageCount(), 1u);
    EXPECT_EQ(&Image(0), &keptImage);

    // A marker whose `MapMarker` is removed loses its image the same way.
    kept.RemoveMapMarker();
    Pass();
    engine.RunFrame();
    EXPECT_EQ(ImageCount(), 0u);
}

TEST_F(MapContextTest, TheArrowTurnsAgainstTheTargetsHeadingInThePlaneOfTheScreen) {
    const struct {
        float yaw;
        float screenAngle;
    } cases[] = {{0.0f, 0.0f}, {90.0f, -90.0f}, {180.0f, -180.0f}, {270.0f, -270.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaw);
        game.ReplaceArrowRotation(engine::Euler(0.0f, c.yaw, 0.0f));
        Pass();
        ExpectSameRotation(engine::Euler(0.0f, 0.0f, c.screenAngle), screen.ArrowRotation());
    }
    // Pitch and roll of the target do not tip the arrow out of the screen's plane.
    game.ReplaceArrowRotation(engine::Euler(20.0f, 90.0f, 10.0f));
    Pass();
    ExpectSameRotation(engine::Euler(0.0f, 0.0f, -90.0f), screen.ArrowRotation());
}

TEST_F(MapContextTest, AfterDeactivateTheImagesStayAndNothingIsHeard) {
    GameEntity& marker = Marker();
    Pass();
    screen.Deactivate();
    EXPECT_FALSE(game.arrowRotationEntity()->hasArrowRotationListener());
    EXPECT_FALSE(marker.hasVisibleListener());
    EXPECT_FALSE(marker.hasMapMarkerPositionListener());

    marker.isVisible(true);
    Marker();
    game.ReplaceArrowRotation(engine::Euler(0.0f, 90.0f, 0.0f));
    Pass();
    EXPECT_EQ(ImageCount(), 1u);
    EXPECT_FALSE(Image(0).GetComponent<engine::Image>()->enabled());
    ExpectSameRotation(engine::kIdentity, screen.ArrowRotation());

    // Active again: new markers get images, the old ones no longer follow their entity.
    screen.Activate();
    Marker();
    marker.isVisible(false);
    marker.isVisible(true);
    Pass();
    EXPECT_EQ(ImageCount(), 2u);
    EXPECT_FALSE(Image(0).GetComponent<engine::Image>()->enabled());
}

TEST_F(MapContextTest, AMarkerWithoutAStyleGetsNoImageAndAnErrorLine) {
    test_support::ConsoleCapture console;
    Marker("Nowhere");
    Pass();
    EXPECT_EQ(ImageCount(), 0u);
    EXPECT_EQ(console.texts(),
              std::vector<std::string>{
                  "[MapContext]: No marker style is named \"Nowhere\"; the marker is not shown"});
}

TEST_F(MapContextTest, TheMapRadiusFollowsTheMapArea) {
    GameEntity& marker = Marker();
    Pass();
    engine::RectTransform& wider = scene.CreateObject("Wider").AddComponent<engine::RectTransform>();
    wider.size({400.0f, 10.0f});
    screen.MapRect(&wider);
    marker.ReplaceMapMarkerPosition(Vector3(1.0f, 0.0f, 0.0f));
    Pass();
    ExpectNear({190, 0, 0}, Image(0).transform().localPosition());  // the rim of 200, less half of 20
}

TEST(MapContextSetupTest, ActivatingBeforeTheMapModelHasMadeItsArrowIsAnError) {
    Contexts contexts;
    MapMarkers markers;
    MapContext screen(contexts, markers);
    ExpectSameRotation(engine::kIdentity, screen.ArrowRotation());
    EXPECT_THROW(screen.Activate(), std::logic_error);
}

}  // namespace
}  // namespace crowd
