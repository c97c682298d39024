/*
 * Drives contacts between colliders through the physics step and checks what the trigger writes on
 * the entities and into the converted-people counter. A test places characters with MoveTo, calls
 * Step so that contacts begin or end, and reads newLeader or touchedBy; where membership matters,
 * Pass then runs the rules that turn these marks into a change of crowd. The counter is reached
 * through a static call and outlives the fixture, hence the clearing before and after each fixture
 * test. The last test does without the fixture and builds the trigger from scene JSON.
 */
#include "game/gameplay/views/CharTriggerViewComponent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "game/gameplay/views/CrowdScripts.h"
#include "game/shell/profile/QuestEventsHandler.h"
#include "platform/engine/DataError.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneFileReader.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "tests/game/gameplay/systems/crowd/CrowdTestSupport.h"
#include "tests/game/shell/profile/ConvertedPeopleCounter.h"

// The contact trigger with the engine's own contact step: characters carry a trigger collider of
// radius 1 and the trigger, bound to their entity and linked to it as a character view does.
namespace crowd {
namespace {

class CharTriggerViewComponentTest : public ::testing::Test, protected test_support::CrowdWorld {
protected:
    CharTriggerViewComponentTest() {
        test_support::ClearConvertedPeopleCounter();
        // Touches are recorded only while the match is on, so every fixture test starts inside
        // one.
        game.isStartGame(true);
    }
    ~CharTriggerViewComponentTest() override { test_support::ClearConvertedPeopleCounter(); }

    // Gives the character its trigger, away from everyone (at x = 100 + 10 n along z = 100) until
    // it is moved.
    GameEntity& WithTrigger(GameEntity& character) {
        // The collider is handed over before Initialize, which puts it into the entity; the link
        // is what leads from a touched collider back to its character. Parked characters stand 10
        // apart while two radii make only 2, so they do not touch each other.
        engine::SceneObject& object = *character.objectView()->SceneObject;
        auto& collider = object.AddComponent<engine::Collider>();
        collider.radius(1.0f);
        object.AddComponent<CharTriggerViewComponent>().collider(&collider);
        object.GetComponent<CharTriggerViewComponent>()->Initialize(contexts, character);
        object.entityLink().Link(character);
        MoveTo(character, 100.0f + 10.0f * static_cast<float>(_placed++), 100.0f);
        return character;
    }

    static void MoveTo(GameEntity& character, float x, float z) {
        character.objectView()->SceneObject->transform().position({x, 0.0f, z});
    }

    // Contacts are worked out only here: a MoveTo changes nothing on the entities until the next
    // Step.
    void Step() { engine::Physics::Step(layers); }

    engine::LayerMatrix layers;
    GameEntity& player = Leader("Hero", 13, CharViewType::Barsa, true);
    GameEntity& bot = Leader("Bob", 14, CharViewType::Ninja1);

private:
    // Number of triggers handed out so far; it gives each new one a parking place of its own.
    int _placed = 0;
};

TEST_F(CharTriggerViewComponentTest, InitializePutsTheTriggerColliderIntoTheEntity) {
    GameEntity& follower = WithTrigger(Follower(player));

    EXPECT_EQ(follower.collider()->Value,
              follower.objectView()->SceneObject->GetComponent<engine::Collider>());
}

TEST_F(CharTriggerViewComponentTest,
       APedestrianTouchedByAMemberIsToJoinItsLeaderAndOnlyThePlayersCrowdCounts) {
    GameEntity& heroFollower = WithTrigger(Follower(player));
    GameEntity& botFollower = WithTrigger(Follower(bot));
    GameEntity& first = WithTrigger(Pedestrian());
    GameEntity& second = WithTrigger(Pedestrian());
    // Two separate pairs: within each the centres are 1 apart, less than the 2 at which two radii
    // meet, and the pairs lie 20 apart along z, so no character reaches the other pair.
    MoveTo(first, 0.0f, 0.0f);
    MoveTo(heroFollower, 1.0f, 0.0f);
    MoveTo(second, 0.0f, 20.0f);
    MoveTo(botFollower, 1.0f, 20.0f);

    Step();

    EXPECT_EQ(first.newLeader()->Leader, &player);
    EXPECT_EQ(second.newLeader()->Leader, &bot);
    // Two pedestrians were touched in this step, but the bot's contact adds nothing.
    EXPECT_EQ(QuestEventsHandler::Counter(), 1);
    EXPECT_FALSE(first.hasTouchedBy()) << "a pedestrian's own trigger records nothing";
    EXPECT_FALSE(heroFollower.hasTouchedBy()) << "a pedestrian belongs to no crowd";

    // Counted per contact: the same pedestrian touched again before it has joined counts again.
    MoveTo(first, 0.0f, 5.0f);
    Step();
    MoveTo(first, 0.0f, 0.0f);
    Step();
    EXPECT_EQ(QuestEventsHandler::Counter(), 2);

    // No Pass has run until now, so the pedestrian was still free during both touches. Each crowd
    // ends with its follower and its pedestrian, which makes 2, as the leader is not in the count.
    Pass();
    EXPECT_EQ(first.leaderFollower()->Leader, &player);
    EXPECT_EQ(Count(player), 2);
    EXPECT_EQ(Count(bot), 2);
}

TEST_F(CharTriggerViewComponentTest, APedestrianTouchedByTheLeaderItselfJoinsIt) {
    // The player gets a trigger of its own here and has no followers, so the contact can only come
    // from the leader.
    GameEntity& leader = WithTrigger(player);
    GameEntity& person = WithTrigger(Pedestrian());
    MoveTo(leader, 0.0f, 0.0f);
    MoveTo(person, 1.0f, 0.0f);

    Step();

    EXPECT_EQ(person.newLeader()->Leader, &player);
    EXPECT_EQ(QuestEventsHandler::Counter(), 1);
}

// Which of two members reaching one pedestrian in the same step is reported later: the engine
// reports contacts in the order in which their colliders became active.
class TwoCrowdsOnePedestrianTest : public CharTriggerViewComponentTest,
                                   public ::testing::WithParamInterface<bool> {};

TEST_P(TwoCrowdsOnePedestrianTest, ThePedestrianJoinsTheCrowdOfTheLaterTouchAndThePlayersTouchCountsAnyway) {
    const bool botTouchesLater = GetParam();
    GameEntity& person = WithTrigger(Pedestrian());
    // The order of these two WithTrigger calls, not that of the moves below, decides who touches
    // later, because it is the order in which the colliders are added. With botTouchesLater true
    // the player's follower comes first and the bot's second.
    GameEntity& earlier = WithTrigger(Follower(botTouchesLater ? player : bot));
    GameEntity& later = WithTrigger(Follower(botTouchesLater ? bot : player));
    MoveTo(person, 0.0f, 0.0f);
    MoveTo(earlier, 1.0f, 0.0f);
    MoveTo(later, -1.0f, 0.0f);

    // Both contacts begin in this one step and the later one overwrites newLeader, so Pass sees a
    // single leader. With the bot later, the player's touch has already raised the counter to 1
    // and the overwriting does not take it back.
    Step();
    Pass();

    GameEntity& winner = botTouchesLater ? bot : player;
    GameEntity& loser = botTouchesLater ? player : bot;
    EXPECT_EQ(person.leaderFollower()->Leader, &winner);
    EXPECT_EQ(Count(winner), 2);
    EXPECT_EQ(Count(loser), 1);
    EXPECT_EQ(QuestEventsHandler::Counter(), 1);
}

INSTANTIATE_TEST_SUITE_P(Order, TwoCrowdsOnePedestrianTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "BotTouchesLater" : "PlayerTouchesLater";
                         });

TEST_F(CharTriggerViewComponentTest, AMemberKeepsItsFirstToucherUntilAnyOfItsContactsEnds) {
    GameEntity& touched = WithTrigger(Follower(bot));
    GameEntity& first = WithTrigger(Follower(player));
    GameEntity& second = WithTrigger(Follower(player));
    MoveTo(touched, 0.0f, 0.0f);
    MoveTo(first, 1.0f, 0.0f);
    Step();
    EXPECT_EQ(touched.touchedBy()->Entity, &first);
    EXPECT_EQ(first.touchedBy()->Entity, &touched) << "both sides of a contact record it";

    // The second toucher arrives on the other side while the first is still in contact, so the
    // existing record must survive a new touch.
    MoveTo(second, -1.0f, 0.0f);
    Step();
    EXPECT_EQ(touched.touchedBy()->Entity, &first);

    // Only the second toucher leaves; the first still stands 1 away. The record is dropped
    // nevertheless, so a missing touchedBy does not mean that nobody is in contact.
    MoveTo(second, -5.0f, 0.0f);
    Step();
    EXPECT_FALSE(touched.hasTouchedBy()) << "the end of the other contact drops it too";
    EXPECT_TRUE(first.hasTouchedBy());
    EXPECT_EQ(QuestEventsHandler::Counter(), 0) << "touches between members convert nobody";
}

TEST_F(CharTriggerViewComponentTest, AColliderLinkedToNoEntityIsIgnored) {
    GameEntity& member = WithTrigger(Follower(player));
    // The building has a collider but its object is never linked to an entity, so the member's
    // trigger finds nobody behind the contact.
    engine::SceneObject& building = scene->CreateObject("Building");
    building.AddComponent<engine::Collider>().radius(1.0f);
    MoveTo(member, 0.0f, 0.0f);

    Step();

    EXPECT_FALSE(member.hasTouchedBy());
    EXPECT_FALSE(member.hasNewLeader());
}

TEST_F(CharTriggerViewComponentTest, AfterGameOverNothingIsRecordedAndEndsKeepTheTouchesForTheRules) {
    GameEntity& touched = WithTrigger(Follower(bot));
    GameEntity& toucher = WithTrigger(Follower(player));
    // This follower has no trigger and touches nobody. It only gives the player two followers
    // against the bot's one when the rules compare the crowds below.
    Follower(player);
    GameEntity& person = WithTrigger(Pedestrian());
    MoveTo(touched, 0.0f, 0.0f);
    MoveTo(toucher, 1.0f, 0.0f);
    Step();
    // The touch has to be recorded by the Step above, before the match is switched off, since
    // later contacts leave no mark.
    game.isStartGame(false);

    // One step brings both cases: the toucher's contact ends, which during a match would drop the
    // record, and a pedestrian comes within 1 of a member, which would give it a new leader.
    MoveTo(toucher, 5.0f, 0.0f);
    MoveTo(person, -1.0f, 0.0f);
    Step();
    EXPECT_TRUE(touched.hasTouchedBy());
    EXPECT_FALSE(person.hasNewLeader());
    EXPECT_EQ(QuestEventsHandler::Counter(), 0);

    time.time = 5.0f;
    // The kept touch is still settled after the match: the touched member goes over to the player
    // and its mark is used up.
    Pass();
    EXPECT_EQ(touched.leaderFollower()->Leader, &player);
    EXPECT_FALSE(touched.hasTouchedBy());
}

TEST(CrowdScriptsTest, TheTriggerReadsItsColliderFromSceneData) {
    engine::EngineSettings settings;
    settings.assetsFolder = std::filesystem::path(CROWD_SOURCE_DIR) / "assets";
    engine::Engine engine(settings);
    // Component types are looked up by name while an object is read, so they are registered before
    // the first ReadObject.
    RegisterCrowdScripts(engine.componentTypes());
    engine::SceneFileReader reader("test", engine.resources());
    const nlohmann::json trigger = {
        {"type", "CharTriggerViewComponent"},
        {"fields", {{"_collider", {{"object", "Character"}, {"component", "Collider"}}}}}};
    const auto character =
        reader.ReadObject({{"name", "Character"}, {"components", {{{"type", "Collider"}}, trigger}}});
    Contexts contexts;
    GameEntity& entity = *contexts.game().CreateEntity();

    character->GetComponent<CharTriggerViewComponent>()->Initialize(contexts, entity);

    EXPECT_EQ(entity.collider()->Value, character->GetComponent<engine::Collider>());
    // A trigger without its collider reference is refused while the object is being read, not
    // later in Initialize.
    EXPECT_THROW(
        reader.ReadObject({{"name", "Character"},
                           {"components", {{{"type", "CharTriggerViewComponent"}, {"fields", {}}}}}}),
        engine::DataError);
}

}  // namespace
}  // namespace crowd
