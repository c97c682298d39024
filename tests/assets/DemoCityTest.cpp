/*
 * Checks the demo city's data against what the gameplay code needs from it. The fixture builds a
 * fresh engine for each test and loads both scenes before the test body runs, so a body starts
 * with the city open and its scripts injected. Bodies find the city's components by type, hidden
 * objects included, and compare them with the settings, the quests or the navigation map. Where a
 * script's effect matters, the test steps the engine or the routine scheduler itself, since
 * nothing moves on between the calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "game/gameplay/scripts/BuildingTrigger.h"
#include "game/gameplay/scripts/ObjectEnabler.h"
#include "game/gameplay/scripts/StaticMapMarker.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/navigation/Navigation.h"
#include "platform/engine/navigation/PathFinder.h"
#include "platform/engine/physics/Collider.h"
#include "platform/routines/Scheduler.h"
#include "tests/assets/GameDataTestSupport.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace crowd::test_support {
namespace {

using ::testing::IsEmpty;
using ::testing::IsSupersetOf;

// The demo city as the game opens it: "LoadScene" first, then "City" loaded next to it.
class DemoCityTest : public ::testing::Test {
protected:
    // The city's components of type `T`, on hidden objects too.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> found;
        city.FindComponents(found, /*includeInactive=*/true);
        return found;
    }

    // The game scene's installer binds one instance of each of these.
    template <class T>
    T& Single() const {
        // Throws instead of asserting, because gtest's fatal assertions compile only in functions
        // that return void. The exception fails the calling test, for none found as well as for
        // two.
        const std::vector<T*> found = All<T>();
        if (found.size() != 1u)
            throw std::runtime_error("expected one component of the kind, found " +
                                     std::to_string(found.size()));
        return *found.front();
    }

    // Returns the first match in the search order; that each tag occurs once is checked by a test
    // of its own.
    const engine::SceneObject& MarkerTagged(std::string_view tag) const {
        for (const GroundPositionMarkerStandIn* marker : All<GroundPositionMarkerStandIn>()) {
            if (marker->posTag == tag)
                return marker->sceneObject();
        }
        throw std::runtime_error("no marker tagged " + std::string(tag));
    }

    // Declared before the engine so that it already captures while the engine is built and the
    // city loads. The tests that expect no errors therefore cover the loading too.
    engine::test_support::ConsoleCapture console;
    GameDataEngine data;
    engine::Scene& city = data.LoadDemoCity();
};

TEST_F(DemoCityTest, LoadsNextToTheLoadingSceneWithoutAnError) {
    EXPECT_NE(data.engine().scenes().GetSceneByName("LoadScene"), nullptr);
    EXPECT_TRUE(city.isLoaded());
    EXPECT_THAT(console.errors, IsEmpty());
}

TEST_F(DemoCityTest, MarksThePlayersStartAndOneStartPerBotOnce) {
    // Counting per tag lets one comparison catch a missing tag, an unknown one and a duplicate:
    // two markers tagged "botPos3" would give a count of 2 where 1 is expected.
    std::map<std::string, int> tags;
    for (const GroundPositionMarkerStandIn* marker : All<GroundPositionMarkerStandIn>())
        ++tags[marker->posTag];
    // Up to eight participants: the player and seven bots.
    std::map<std::string, int> expected{{"playerPos", 1}};
    // Bots are numbered from zero, so the tags run from "botPos0" to "botPos6".
    for (int bot = 0; bot < 7; ++bot)
        expected["botPos" + std::to_string(bot)] = 1;
    EXPECT_EQ(tags, expected);
}

TEST_F(DemoCityTest, RoadPointsAndStartsStandOnStreetsThatJoin) {
    const engine::WalkableMap* map = engine::Navigation::map();
    ASSERT_NE(map, nullptr) << "the city declares no walkable area";
    const RoadPointsStandIn& roadPoints = Single<RoadPointsStandIn>();
    ASSERT_FALSE(roadPoints.points.empty());

    // Road points and start markers go through the same checks, so they are gathered in one list.
    // The player's own start is among them.
    std::vector<const engine::SceneObject*> places(roadPoints.points.begin(), roadPoints.points.end());
    for (const GroundPositionMarkerStandIn* marker : All<GroundPositionMarkerStandIn>())
        places.push_back(&marker->sceneObject());
    engine::PathFinder paths(*map);
    std::vector<engine::Vector2> route;
    // Every route is searched from this one point. A place can be walkable and still fail, when it
    // lies on a patch of street cut off from the player's start.
    const engine::Vector2 start = engine::GroundPoint(MarkerTagged("playerPos").transform().position());
    for (const engine::SceneObject* place : places) {
        const engine::Vector2 at = engine::GroundPoint(place->transform().position());
        EXPECT_TRUE(map->IsWalkable(at)) << place->name() << " stands in a building or off the streets";
        EXPECT_TRUE(paths.FindPath(start, at, route))
            << "no street leads from the player's start to " << place->name();
    }
}

TEST_F(DemoCityTest, TheCameraViewPutsItsTransformAndOffsetAndLooksAtTheLeader) {
    const CameraViewStandIn& camera = Single<CameraViewStandIn>();
    std::vector<std::string_view> puts;
    const CameraOffsetViewComponentStandIn* offset = nullptr;
    for (const ViewComponentStandIn* component : camera.viewComponents) {
        puts.insert(puts.end(), component->puts().begin(), component->puts().end());
        // A component without a part object, which reports null, has nothing to compare here.
        if (component->partObject() != nullptr) {
            EXPECT_EQ(component->partObject(), &camera.sceneObject())
                << "the camera writes its own transform";
        }
        if (const auto* found = dynamic_cast<const CameraOffsetViewComponentStandIn*>(component))
            offset = found;
    }
    EXPECT_THAT(puts, IsSupersetOf({"Transform", "CameraOffset"}));
    ASSERT_NE(offset, nullptr);

    // The camera keeps its scene rotation and follows from `height` above and `distance` behind.
    const engine::Vector3 towardsLeader = engine::Normalize({0.0f, -offset->height, offset->distance});
    // For unit vectors the dot product is the cosine of the angle between them, so this allows
    // less than 3 degrees of error (cosine about 0.9986). With height and distance both 10, the
    // wanted direction is (0, -0.71, 0.71), a view 45 degrees down along +z; a camera turned
    // sideways fails as well.
    EXPECT_GT(glm::dot(camera.sceneObject().transform().forward(), towardsLeader),
              std::cos(glm::radians(3.0f)));
}

TEST_F(DemoCityTest, TheSkinListHoldsOneWearableSkinPerSkinType) {
    const PlayerCharViewsStandIn& skins = Single<PlayerCharViewsStandIn>();
    std::map<CharViewType, int> types;
    std::set<std::string> names;
    for (const PlayerViewRecord& entry : skins.playerViews) {
        SCOPED_TRACE(entry.object->name());
        ++types[entry.viewType];
        EXPECT_TRUE(names.insert(entry.object->name()).second) << "skins are found by their object's name";
        // The player's leader takes its skin type from the skin, and the next skin is bound over the
        // parts of the one worn before.
        const CharViewStandIn* view = ExpectCharacter(
            *entry.object,
            {"Transform", "NavMeshAgent", "Animator", "Material", "Renderer", "ViewType", "Collider"});
        // ExpectCharacter has already recorded the failure, so the loop goes on to the other
        // skins.
        if (view == nullptr)
            continue;
        for (const ViewComponentStandIn* component : view->viewComponents) {
            EXPECT_TRUE(component->replaces());
            if (const auto* viewType = dynamic_cast<const ViewTypeViewComponentStandIn*>(component)) {
                // The type is stored twice, in the list entry and in the skin's own component, and
                // the two have to agree.
                EXPECT_EQ(viewType->viewType, entry.viewType);
            }
        }
    }
    // The size shows that no skin type is missing, and the counts below that none is listed twice.
    EXPECT_EQ(types.size(), CharViewTypeNames.size());
    for (const auto& [type, count] : types)
        EXPECT_EQ(count, 1) << "skin type " << CharViewTypeName(type);
}

TEST_F(DemoCityTest, QuestSkinsAreTheRewardsOfTheQuests) {
    const std::vector<PlayerViewRecord>& skins = Single<PlayerCharViewsStandIn>().playerViews;
    ASSERT_FALSE(skins.empty());
    // Reading `front()` relies on the fatal check above, as an empty list has no first element.
    EXPECT_FALSE(skins.front().isRewardForQuest) << "every player owns the first skin from the start";

    std::set<std::string> quests;
    for (const Quest& quest : ReadQuestData(data.resources()).Quests)
        quests.insert(quest.QuestId);
    std::set<std::string> rewarded;
    for (const PlayerViewRecord& skin : skins) {
        if (skin.isRewardForQuest)
            rewarded.insert(skin.questId);
    }
    // Comparing whole sets works in both directions: a skin naming an unknown quest fails, and so
    // does a quest that no skin names.
    EXPECT_EQ(rewarded, quests) << "each quest skin names a quest, and each quest unlocks a skin";
}

TEST_F(DemoCityTest, DifferentCrowdsAndPedestriansMeetButNoCrowdMeetsItself) {
    // The player's crowd is 13, the bots' 14 to 20 and the pedestrians 21. A contact inside one crowd
    // changes nothing, and its end would clear a touch by another crowd on the same member.
    const engine::LayerMatrix& layers = data.engine().scenes().layerMatrix();
    // Goes through all 81 ordered pairs, so a matrix that lets 13 meet 14 but not 14 meet 13
    // fails. On the diagonal, such as 13 with 13, the expected answer is false.
    for (int a = 13; a <= 21; ++a) {
        for (int b = 13; b <= 21; ++b)
            EXPECT_EQ(layers.Meet(a, b), a != b) << "layers " << a << " and " << b;
    }
}

TEST_F(DemoCityTest, EveryBuildingTurnsSeeThroughWhileACharacterPassesBesideIt) {
    const engine::SceneObject& buildings = *city.Find("Buildings");
    // Without a child the loop below would pass without checking anything.
    ASSERT_GT(buildings.childCount(), 0u);
    for (std::size_t i = 0; i < buildings.childCount(); ++i) {
        const engine::SceneObject& building = buildings.child(i);
        EXPECT_NE(building.GetComponent<BuildingTrigger>(), nullptr) << building.name();
        EXPECT_NE(building.GetComponent<engine::Collider>(), nullptr) << building.name();
    }
    // A character on the street along the centre block's south side, two units from its wall.
    engine::SceneObject& walker = city.CreateObject("Walker");
    walker.layer(13);
    walker.AddComponent<engine::Collider>().radius(0.5f);
    // With radius 0.5 the walker covers z from -14.5 to -13.5 here, and from -17.5 to -16.5 after
    // the later move. The building's collider must therefore reach out past its wall to the first
    // place but not to the second.
    walker.transform().position({0.0f, 0.0f, -14.0f});
    // The contact is noticed while a frame runs, so each move needs a frame before the shader is
    // read.
    data.engine().RunFrame();
    // Looks the material up anew on each call, so it sees what the last frame left on the
    // renderer.
    const auto seeThrough = [&](const char* block) {
        return buildings.Find(block)->GetComponent<engine::Renderer>()->material()->shader().isTransparent();
    };
    EXPECT_TRUE(seeThrough("BlockC3"));
    // Another block stays opaque, which shows that the change is limited to the building beside
    // the walker.
    EXPECT_FALSE(seeThrough("BlockB3"));
    walker.transform().position({0.0f, 0.0f, -17.0f});  // the middle of the street
    data.engine().RunFrame();
    EXPECT_FALSE(seeThrough("BlockC3"));
    EXPECT_THAT(console.errors, IsEmpty());
}

TEST_F(DemoCityTest, TheLandmarksMakeTheirMinimapMarkersInStylesOfTheSettings) {
    // Kept in a local because the loop below walks references into it.
    const nlohmann::json settings = ReadSettingsAsset();
    std::set<std::string> styles;
    for (const nlohmann::json& style : settings["Markers"]["Markers"])
        styles.insert(style["Name"].get<std::string>());
    const std::vector<StaticMapMarker*> landmarks = All<StaticMapMarker>();
    ASSERT_FALSE(landmarks.empty());
    for (const StaticMapMarker* landmark : landmarks) {
        SCOPED_TRACE(landmark->sceneObject().name());
        const GameEntity* marker = landmark->entity();
        ASSERT_NE(marker, nullptr) << "made when the city starts";
        EXPECT_TRUE(styles.contains(marker->mapMarker()->SpriteName)) << marker->mapMarker()->SpriteName;
        EXPECT_TRUE(landmark->sceneObject().isStatic());
    }
    // As many marker entities as landmarks means that no two landmarks share one and that nothing
    // else has added one.
    EXPECT_EQ(data.contexts().game().GetGroup(GameMatcher::MapMarker()).count(),
              static_cast<int>(landmarks.size()));
}

TEST_F(DemoCityTest, TheStreetLightsComeOnASecondAfterTheStart) {
    ASSERT_EQ(All<ObjectEnabler>().size(), 1u);
    const engine::SceneObject& lights = *city.Find("StreetLights");
    EXPECT_FALSE(lights.activeSelf());
    // The frames run while loading do not step this scheduler, so the lights are still off above.
    // Resolve gives the same single instance that the scripts were injected with, and one step of
    // a full second brings the wait to its end.
    data.scripts().Resolve<routines::Scheduler>()->Step(1.0f);
    EXPECT_TRUE(lights.activeSelf());
}

}  // namespace
}  // namespace crowd::test_support
