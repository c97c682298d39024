/*
 * Runs the whole match reset on a built test world and checks what it leaves behind: one camera,
 * the player's leader, the bots, the pedestrians, and nothing of the match before. A test calls
 * Build, then adjusts settings and scripts random names, then calls RunReset, which makes the
 * feature on first use, adds the request entities and executes it. The markers are checked while
 * the feature is being made, so the player count must be set before that. The parameterised
 * fixtures share this base and vary one kind of input each.
 */
#include "game/gameplay/systems/reset/ResetGameFeature.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/gameplay/views/CharView.h"
#include "platform/ecs/EcsError.h"
#include "platform/engine/SceneObject.h"
#include "tests/TestNames.h"
#include "tests/game/gameplay/MatchTestSupport.h"

namespace crowd {
namespace {

using test_support::MarkerPosition;
using test_support::MatchSceneData;
using test_support::MatchWorld;
using ::testing::HasSubstr;

class ResetGameFeatureTest : public ::testing::Test {
protected:
    // Comes first in each test, since the other helpers reach into the world. The feature is made
    // from this world's parts and then kept, so the world must not be rebuilt after a reset.
    MatchWorld& Build(const MatchSceneData& data = {}) {
        world = std::make_unique<MatchWorld>(data);
        return *world;
    }

    // The reset, made after the test has set up the world's settings.
    ecs::IExecuteSystem& Reset() {
        // Made once and kept, so that two resets in one test go through the same systems, as two
        // matches in a row would.
        if (!feature) {
            feature = std::make_unique<ResetGameFeature>(
                contexts, *world->pool, world->spawnerSettings, *world->roadPoints, world->markers,
                world->configService(), world->generalSettings, world->names, *world->skins);
        }
        return *feature;
    }

    void RequestReset(int requests = 1) {
        for (int i = 0; i < requests; ++i)
            contexts.game().CreateEntity()->isResetGame(true);
    }

    void RunReset(int requests = 1) {
        // The feature is made before the requests are added: a system that collects newly added
        // entities would miss those added before it existed.
        ecs::IExecuteSystem& reset = Reset();
        RequestReset(requests);
        reset.Execute();
    }

    std::vector<GameEntity*> Members(const ecs::Matcher& matcher) {
        return test_support::Members(contexts.game(), matcher);
    }

    // Shows a pooled character for `entity`, as the character views do.
    engine::SceneObject& ShowCharacter(GameEntity& entity) {
        // The tie goes both ways: the entity refers to the object as its view, and the object's
        // link refers to the entity. A reset has to undo both and hand the object back to the
        // pool.
        engine::SceneObject& object = world->pool->GetObject().sceneObject();
        object.SetActive(true);
        entity.AddObjectView(&object);
        object.entityLink().Link(entity);
        return object;
    }

    // Appends to the script, so repeated calls add up. The reset draws one index for each bot's
    // name, in bot order.
    void ScriptNames(std::initializer_list<int> indexes) {
        world->random->ints.insert(world->random->ints.end(), indexes);
    }

    // The name that the names resource gives for a scripted index.
    std::string NameAt(int index) {
        // A random service of its own keeps this lookup from using up the world's script or adding
        // to its recorded ranges.
        auto script = std::make_shared<test_support::ScriptedRandomService>();
        script->ints.push_back(index);
        return NamesController(script, world->engine.resources()).GetRandomName();
    }

    Contexts contexts;  // outlives the scene objects linked to its entities
    // Members are destroyed in reverse order, so the feature goes before the world whose parts it
    // was given.
    std::unique_ptr<MatchWorld> world;
    std::unique_ptr<ResetGameFeature> feature;
};

// One worn skin: its index in the skin list, the view name expected on the player, and whether an
// error is to appear on the console.
struct WornSkinCase {
    int worn;
    std::string resourceView;
    bool reportsError;
};

class PlayerTemplateTest : public ResetGameFeatureTest, public ::testing::WithParamInterface<WornSkinCase> {};

TEST_P(PlayerTemplateTest, BuildsTheLeaderAtThePlayersMarkerWithTheWornSkin) {
    // The player's marker is deliberately the second one, at index 1, so a reset that simply took
    // the first marker would put the player in the wrong place.
    Build({.markerTags = {"botPos0", "playerPos"}, .roadPointCount = 1, .skins = {"Default", "Barsa"}});
    world->generalSettings.PlayerCount = 1;
    world->profile.Wear(GetParam().worn);

    RunReset();

    const auto players = Members(GameMatcher::Player());
    ASSERT_EQ(players.size(), 1u);
    GameEntity& player = *players[0];
    EXPECT_EQ(player.resourceView()->Name, GetParam().resourceView);
    std::vector<std::string> errors;
    for (const auto& line : world->console.lines) {
        if (line.level == engine::ConsoleLevel::Error)
            errors.push_back(line.text);
    }
    // Index 7 does not exist in a list of two skins. The reset still succeeds with the first skin,
    // "Default", and reports the problem exactly once.
    if (GetParam().reportsError) {
        EXPECT_THAT(errors,
                    ::testing::ElementsAre(HasSubstr("worn skin 7 is not in the skin list of 2 skins")));
    } else {
        EXPECT_THAT(errors, ::testing::IsEmpty());
    }
    EXPECT_EQ(player.position()->Value, MarkerPosition(1));
    EXPECT_EQ(player.rotation()->Value, engine::Euler(0.0f, 227.0f, 0.0f));
    EXPECT_EQ(player.name()->Name, "Hero");
    EXPECT_EQ(player.layer()->Layer, 13);
    EXPECT_EQ(player.color()->Color, world->colorSettings.Colors[0]);
    // A leader is recorded as its own leader; the bots below follow the same rule.
    EXPECT_EQ(player.leaderFollower()->Leader, &player);
    EXPECT_EQ(player.scale()->Value, 3.3f);
    EXPECT_EQ(player.avoidancePriority()->Value, 1);
    EXPECT_EQ(player.animSpeedMultiplier()->Value, 2.0f);
    EXPECT_EQ(player.navMeshAgentRadius()->Value, 0.5f);
    EXPECT_EQ(player.speed()->Value, 0.0f);
    EXPECT_EQ(player.direction()->Value, engine::Vector3(0.0f));
    EXPECT_EQ(player.lastInfectTime()->Value, 0.0f);
    EXPECT_TRUE(player.isCrowdLeader() && player.isNotPositionable() && player.isNavMeshWarp() &&
                player.isMove() && player.isSyncPositionWithTransform() && player.isApplyRotation());
    EXPECT_FALSE(player.hasViewType() || player.hasNavMeshAgentSpeed() || player.isCharView() ||
                 player.isBot())
        << "the skin object gives the player's leader its view";
}

INSTANTIATE_TEST_SUITE_P(WornSkins, PlayerTemplateTest,
                         ::testing::Values(WornSkinCase{0, "Default", false}, WornSkinCase{1, "Barsa", false},
                                           WornSkinCase{7, "Default", true}),
                         [](const ::testing::TestParamInfo<WornSkinCase>& info) {
                             return "Worn" + std::to_string(info.param.worn) + info.param.resourceView;
                         });

TEST_F(ResetGameFeatureTest, TheConfigServiceRefusesAnEmptySkinList) {
    Build({.skins = {}});

    // The exception comes from making the config service, so no reset is needed to see it.
    EXPECT_THROW(world->configService(), std::invalid_argument);
}

// The player count includes the player: 3 gives two bots, and 1 gives none.
struct CrowdCountCase {
    int playerCount;
    int bots;
};

class CrowdCountTest : public ResetGameFeatureTest, public ::testing::WithParamInterface<CrowdCountCase> {};

TEST_P(CrowdCountTest, CreatesTheCameraAndOneBotPerRivalAtItsMarker) {
    Build({.markerTags = {"playerPos", "botPos1", "botPos0"}});
    world->generalSettings.PlayerCount = GetParam().playerCount;
    ScriptNames({3, 0});

    RunReset();

    const auto cameras = Members(GameMatcher::Camera());
    ASSERT_EQ(cameras.size(), 1u);
    // The whole component mask is compared, so any further component on the camera entity would
    // fail the test, not just a missing flag.
    ecs::ComponentMask cameraAlone;
    cameraAlone.set(GameComponentsLookup::Camera);
    EXPECT_EQ(cameras[0]->componentMask(), cameraAlone) << "the camera entity carries the Camera flag alone";
    EXPECT_EQ(Members(GameMatcher::Player()).size(), 1u);
    const auto bots = Members(GameMatcher::Bot());
    ASSERT_EQ(static_cast<int>(bots.size()), GetParam().bots);
    // The tags were listed as playerPos, botPos1, botPos0, so bot 0 finds its marker at index 2
    // and bot 1 at index 1. Matching by list order instead of by tag would swap them.
    const std::size_t markerOfBot[] = {2, 1};
    for (std::size_t i = 0; i < bots.size(); ++i) {
        SCOPED_TRACE("bot " + std::to_string(i));
        GameEntity& bot = *bots[i];
        EXPECT_EQ(bot.position()->Value, MarkerPosition(markerOfBot[i]));
        // Bot layers continue from the player's 13: the first bot gets 14, the second 15.
        EXPECT_EQ(bot.layer()->Layer, 14 + static_cast<int>(i));
        EXPECT_EQ(bot.name()->Name, NameAt(i == 0 ? 3 : 0));
        EXPECT_EQ(bot.viewType()->Value, CharViewType::Regular1);
        EXPECT_EQ(bot.navMeshAgentSpeed()->Value, world->crowdSettings.PlayerSpeed);
        EXPECT_EQ(bot.leaderFollower()->Leader, &bot);
        EXPECT_EQ(bot.avoidancePriority()->Value, 5);
        EXPECT_EQ(bot.navMeshAgentRadius()->Value, 0.4f);
        EXPECT_EQ(bot.scale()->Value, 3.3f);
        EXPECT_TRUE(bot.isCharView() && bot.isCrowdLeader() && bot.isNotPositionable() &&
                    bot.isNavMeshWarp() && bot.isSyncPositionWithTransform());
        // Unlike the player's leader, a fresh bot has no rotation and is not yet set moving.
        EXPECT_FALSE(bot.isPlayer() || bot.hasRotation() || bot.isMove());
    }
    EXPECT_TRUE(Members(GameMatcher::ResetGame()).empty()) << "the request is answered";
}

INSTANTIATE_TEST_SUITE_P(PlayerCounts, CrowdCountTest,
                         ::testing::Values(CrowdCountCase{1, 0}, CrowdCountCase{3, 2}),
                         [](const ::testing::TestParamInfo<CrowdCountCase>& info) {
                             return "Players" + std::to_string(info.param.playerCount) + "Bots" +
                                    std::to_string(info.param.bots);
                         });

TEST_F(ResetGameFeatureTest, TheEleventhBotTakesTheMarkerTaggedWithTheDigitsTen) {
    // "botPos10" stands before "botPos1", so a search that accepted a matching beginning would
    // give bot 1 the wrong marker. The indexes are 0 for the player, 1 for bot 10 and 2 for bot 1.
    std::vector<std::string> tags{"playerPos", "botPos10", "botPos1"};
    for (int bot : {0, 2, 3, 4, 5, 6, 7, 8, 9})
        tags.push_back("botPos" + std::to_string(bot));
    Build({.markerTags = tags});
    // Twelve players make eleven bots, numbered 0 to 10; the last one is therefore on layer 14 +
    // 10 = 24.
    world->generalSettings.PlayerCount = 12;
    ScriptNames({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

    RunReset();

    const auto bots = Members(GameMatcher::Bot());
    ASSERT_EQ(bots.size(), 11u);
    EXPECT_EQ(bots[1]->position()->Value, MarkerPosition(2)) << "\"botPos1\" is not a prefix match";
    EXPECT_EQ(bots[10]->position()->Value, MarkerPosition(1));
    EXPECT_EQ(bots[10]->layer()->Layer, 24);
}

struct MissingMarkerCase {
    std::vector<std::string> tags;
    int playerCount;
    std::string missing;
};

class MissingMarkerTest : public ResetGameFeatureTest,
                          public ::testing::WithParamInterface<MissingMarkerCase> {};

TEST_P(MissingMarkerTest, IsReportedWhenTheResetIsMade) {
    Build({.markerTags = GetParam().tags});
    world->generalSettings.PlayerCount = GetParam().playerCount;

    // Caught by hand instead of with EXPECT_THROW, because the message has to name the missing
    // tag.
    try {
        Reset();
        FAIL() << "a scene without the marker was accepted";
    } catch (const std::invalid_argument& error) {
        // The quotes are part of the search, so a message about "botPos11" would not pass for one
        // about "botPos1".
        EXPECT_THAT(error.what(), HasSubstr("\"" + GetParam().missing + "\""));
    }
}

// A count of 1 needs no bot markers, but still needs the player's. A count of 4 needs botPos0 to
// botPos2: the third case has three bot markers, enough in number, yet "botPos11" does not stand
// in for "botPos2".
INSTANTIATE_TEST_SUITE_P(
    Markers, MissingMarkerTest,
    ::testing::Values(MissingMarkerCase{{"botPos0", "botPos1"}, 1, "playerPos"},
                      MissingMarkerCase{{"playerPos", "botPos0", "botPos2"}, 4, "botPos1"},
                      MissingMarkerCase{{"playerPos", "botPos0", "botPos1", "botPos11"}, 4, "botPos2"}),
    test_names::ByFields<&MissingMarkerCase::missing>{});

// Covers no pedestrians at all, more pedestrians than road points, and a single road point.
struct PedestrianCase {
    int initialCount;
    int roadPoints;
};

class PedestrianTest : public ResetGameFeatureTest, public ::testing::WithParamInterface<PedestrianCase> {};

TEST_P(PedestrianTest, PedestriansFormAChainAlongTheShuffledRoadPoints) {
    Build({.roadPointCount = GetParam().roadPoints});
    world->generalSettings.PlayerCount = 1;
    world->spawnerSettings.InitialCount = GetParam().initialCount;

    RunReset();

    const auto people = Members(GameMatcher::People());
    ASSERT_EQ(static_cast<int>(people.size()), GetParam().initialCount);
    const RoadPoints& points = *world->roadPoints;
    for (std::size_t k = 0; k < people.size(); ++k) {
        SCOPED_TRACE("pedestrian " + std::to_string(k));
        GameEntity& person = *people[k];
        // Pedestrian k starts at shuffled point k and heads for point k + 1, which is where the
        // next one starts. With 5 pedestrians on 3 points, index 5 is asked for, so the lookup has
        // to accept indexes beyond the last point.
        EXPECT_EQ(person.position()->Value, points.GetNextRandomPos(static_cast<int>(k)));
        EXPECT_EQ(person.initialDestination()->Value, points.GetNextRandomPos(static_cast<int>(k) + 1));
        if (k > 0) {
            EXPECT_EQ(person.position()->Value, people[k - 1]->initialDestination()->Value);
        }
        EXPECT_EQ(person.layer()->Layer, 21);
        EXPECT_EQ(person.viewType()->Value, CharViewType::Regular1);
        EXPECT_TRUE(person.isCharView() && person.isNavMeshWarp() && person.isSyncPositionWithTransform());
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, PedestrianTest,
                         ::testing::Values(PedestrianCase{0, 3}, PedestrianCase{5, 3}, PedestrianCase{3, 1}),
                         [](const ::testing::TestParamInfo<PedestrianCase>& info) {
                             return "Initial" + std::to_string(info.param.initialCount) + "RoadPoints" +
                                    std::to_string(info.param.roadPoints);
                         });

TEST_F(ResetGameFeatureTest, SeveralRequestsInOneFrameResetOnce) {
    Build();
    ScriptNames({0, 1});

    RunReset(3);

    EXPECT_EQ(Members(GameMatcher::Player()).size(), 1u);
    EXPECT_EQ(Members(GameMatcher::Camera()).size(), 1u);
    EXPECT_EQ(Members(GameMatcher::Bot()).size(), 2u);
    EXPECT_EQ(static_cast<int>(Members(GameMatcher::People()).size()), world->spawnerSettings.InitialCount);
    EXPECT_TRUE(Members(GameMatcher::ResetGame()).empty());
    // The random service records every range it is asked for. With two bots, answering each of the
    // three requests separately would have left six entries here.
    EXPECT_EQ(world->random->intRanges.size(), 2u) << "one name per bot, once";
}

TEST_F(ResetGameFeatureTest, ANewMatchReplacesEverythingOfTheLastOne) {
    Build();
    world->generalSettings.PlayerCount = 1;
    world->spawnerSettings.InitialCount = 2;
    RunReset();
    // Noted now, because the entity is gone after the next reset. The creation index tells a new
    // camera from the old one even if the same memory is used again.
    const int firstCamera = Members(GameMatcher::Camera())[0]->creationIndex();
    GameEntity& killedLeader = *Members(GameMatcher::Player())[0];
    killedLeader.isKilled(true);
    GameEntity& waiting = *Members(GameMatcher::People())[0];
    // The pedestrian now refers to a leader that the same reset destroys, so the reset has to let
    // go of such references between entities too.
    waiting.AddNewLeader(&killedLeader);
    GameEntity& follower = *contexts.game().CreateEntity();
    follower.isFollower(true);
    std::vector<engine::SceneObject*> shown{&ShowCharacter(waiting), &ShowCharacter(follower)};
    // The second skin's object is switched on although the player wears the first, to show that
    // the reset hides a skin left over from before.
    world->skins->PlayerViews()[1].Object->SetActive(true);

    // The entities referred to above are destroyed here and must not be used afterwards. Only
    // their scene objects, which the pool keeps, are looked at below.
    RunReset();

    EXPECT_TRUE(Members(GameMatcher::Killed()).empty());
    EXPECT_TRUE(Members(GameMatcher::NewLeader()).empty());
    EXPECT_TRUE(Members(GameMatcher::Follower()).empty());
    EXPECT_EQ(Members(GameMatcher::Player()).size(), 1u);
    EXPECT_EQ(Members(GameMatcher::People()).size(), 2u);
    const auto cameras = Members(GameMatcher::Camera());
    ASSERT_EQ(cameras.size(), 1u);
    EXPECT_NE(cameras[0]->creationIndex(), firstCamera);
    for (engine::SceneObject* object : shown) {
        EXPECT_FALSE(object->entityLink().isLinked()) << object->name();
        EXPECT_FALSE(object->activeSelf()) << "the pool hides what it handed out";
    }
    EXPECT_FALSE(world->skins->PlayerViews()[1].Object->activeSelf());
    EXPECT_EQ(contexts.game().retainedEntitiesCount(), 0) << "no destroyed entity is still held";
}

TEST_F(ResetGameFeatureTest, ASecondCameraEntityFailsTheReset) {
    Build();
    world->generalSettings.PlayerCount = 1;
    // One camera left from an earlier match is simply replaced, as in the test above; with two,
    // the reset stops with an error instead of choosing between them.
    contexts.game().CreateEntity()->isCamera(true);
    contexts.game().CreateEntity()->isCamera(true);

    EXPECT_THROW(RunReset(), ecs::EcsError);
}

}  // namespace
}  // namespace crowd
