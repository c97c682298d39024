/*
 * Drives the crowd rules through CrowdWorld: a test builds leaders and followers, puts a NewLeader
 * or a TouchedBy on an entity, sets the clock and calls Pass(). What carries over from one pass to
 * the next is the touch still pending on an entity, the follower counts and each leader's
 * LastInfectTime. The interval between losses is 1.0 unless a test changes it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/SceneObject.h"
#include "tests/game/gameplay/systems/crowd/CrowdTestSupport.h"

// Joining, switching crowds and killing lone leaders: members 19 to 21 of the system list, as one
// pass runs them. Touches are recorded by hand here, as the contact trigger records them; the
// rules resolve them whether a match runs or not (touches recorded before a game over included).
namespace crowd {
namespace {

// Test bodies derive from this fixture, so protected inheritance is enough for them to use
// CrowdWorld's members by name.
class CrowdRulesTest : public ::testing::Test, protected test_support::CrowdWorld {};

TEST_F(CrowdRulesTest, ATouchedPedestrianJoinsTheCrowdAndBecomesAFollowerOfItsLeader) {
    GameEntity& bot = Leader("Bot", 14, CharViewType::Ninja1);
    GameEntity& person = Pedestrian();
    person.AddNewLeader(&bot);
    // Makes sure there is a path to lose; without it the later check that the path is gone could
    // pass for the wrong reason.
    ASSERT_TRUE(person.navMeshAgent()->Value->hasPath());

    Pass();

    EXPECT_EQ(person.leaderFollower()->Leader, &bot);
    EXPECT_FALSE(person.hasNewLeader());
    EXPECT_EQ(Count(bot), 1);
    EXPECT_EQ(person.viewType()->Value, CharViewType::Ninja1);
    EXPECT_EQ(person.layer()->Layer, 14);
    EXPECT_FALSE(person.hasWalkTarget());
    EXPECT_FALSE(person.navMeshAgent()->Value->hasPath()) << "the walk to the road point is given up";
    EXPECT_TRUE(person.isFollower());
    EXPECT_FALSE(person.isPeople());
    EXPECT_TRUE(person.isMove());
    EXPECT_FLOAT_EQ(person.speed()->Value, crowdSettings.PlayerSpeed);
    EXPECT_TRUE(person.isSyncPositionWithTransform());
    EXPECT_TRUE(person.isNotPositionable());
    EXPECT_FLOAT_EQ(person.animSpeedMultiplier()->Value, 2.0f);
    EXPECT_FALSE(bot.isFollower()) << "a leader names itself its leader but follows nobody";
}

TEST_F(CrowdRulesTest, AFollowerOfALeaderWithoutSkinTypeKeepsItsOwn) {
    GameEntity& player = Leader("Hero", 13, CharViewType::Barsa, true);
    // Leader() gives each leader a view type, so it has to be taken off again. The layer is still
    // handed over, which shows that the two are set independently.
    player.RemoveViewType();
    GameEntity& person = Pedestrian();
    person.AddNewLeader(&player);

    Pass();

    EXPECT_TRUE(person.isFollower());
    EXPECT_EQ(person.viewType()->Value, CharViewType::Regular1);
    EXPECT_EQ(person.layer()->Layer, 13);
}

// One touch between two crowds, with both counts as they stand before the touch is resolved.
struct TouchCase {
    int touchingCrowd;  // followers of the toucher's leader
    int ownCrowd;       // followers of the touched follower's leader
    bool switches;
};

class CrowdSwitchTest : public CrowdRulesTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(CrowdSwitchTest, AFollowerSwitchesOnlyToAStrictlyBiggerCrowdAndTheTouchIsDroppedEitherWay) {
    const TouchCase touch = GetParam();
    GameEntity& own = Leader("Own", 14, CharViewType::Ninja1);
    GameEntity& other = Leader("Other", 15, CharViewType::Police);
    // Calling front() needs at least one follower, so both counts of a case must be 1 or more.
    GameEntity& touched = *Followers(own, touch.ownCrowd).front();
    GameEntity& toucher = *Followers(other, touch.touchingCrowd).front();
    // A pass without touches lets the new entities settle, so that the next one shows the effect
    // of the touch alone.
    Pass();
    // Leaders start with a LastInfectTime of 0, so at 5 the interval of 1 is long over and the
    // counts alone decide.
    time.time = 5.0f;
    touched.AddTouchedBy(&toucher);

    Pass();

    EXPECT_FALSE(touched.hasTouchedBy());
    if (touch.switches) {
        EXPECT_EQ(touched.leaderFollower()->Leader, &other);
        EXPECT_EQ(Count(own), touch.ownCrowd - 1);
        EXPECT_EQ(Count(other), touch.touchingCrowd + 1);
        // The interval belongs to the crowd that lost a member: its leader is stamped with 5,
        // while the winner's stamp stays at 0.
        EXPECT_FLOAT_EQ(own.lastInfectTime()->Value, 5.0f);
        EXPECT_FLOAT_EQ(other.lastInfectTime()->Value, 0.0f);
        EXPECT_EQ(touched.layer()->Layer, 15) << "set up as a follower of its new leader in the same pass";
        EXPECT_EQ(touched.viewType()->Value, CharViewType::Police);
    } else {
        EXPECT_EQ(touched.leaderFollower()->Leader, &own);
        EXPECT_EQ(Count(own), touch.ownCrowd);
        EXPECT_EQ(Count(other), touch.touchingCrowd);
        EXPECT_FLOAT_EQ(own.lastInfectTime()->Value, 0.0f);
        EXPECT_EQ(touched.layer()->Layer, 14);
    }
}

// A bigger, an equal and a smaller touching crowd. The tie of 2 against 2 is the case that tells
// "bigger" from "at least as big".
INSTANTIATE_TEST_SUITE_P(Counts, CrowdSwitchTest,
                         ::testing::Values(TouchCase{3, 2, true}, TouchCase{2, 2, false},
                                           TouchCase{1, 2, false}),
                         [](const ::testing::TestParamInfo<TouchCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter name, hence a form such as Toucher3Own2.
                             return "Toucher" + std::to_string(info.param.touchingCrowd) + "Own" +
                                    std::to_string(info.param.ownCrowd);
                         });

TEST_F(CrowdRulesTest, ATouchWithinTheOwnCrowdIsDroppedUnlessTheCrowdsIntervalRuns) {
    GameEntity& own = Leader("Own", 14, CharViewType::Ninja1);
    const std::vector<GameEntity*> crowd = Followers(own, 2);
    time.time = 5.0f;
    crowd[0]->AddTouchedBy(crowd[1]);
    Pass();
    EXPECT_FALSE(crowd[0]->hasTouchedBy());

    // With the clock at 5 just 0.5 of the interval of 1 has passed, so the touch stays pending
    // although it could not move anyone.
    own.ReplaceLastInfectTime(4.5f);
    crowd[0]->AddTouchedBy(crowd[1]);
    Pass();
    EXPECT_TRUE(crowd[0]->hasTouchedBy()) << "kept while the crowd's interval runs";

    // 5.5 - 4.5 is exactly 1, which already counts as a finished interval.
    time.time = 5.5f;
    Pass();
    EXPECT_FALSE(crowd[0]->hasTouchedBy());
    EXPECT_EQ(crowd[0]->leaderFollower()->Leader, &own);
    EXPECT_EQ(Count(own), 2);
}

TEST_F(CrowdRulesTest, ACrowdLosesAtMostOneMemberPerIntervalAndTheOthersWait) {
    GameEntity& small = Leader("Small", 14, CharViewType::Ninja1);
    GameEntity& big = Leader("Big", 15, CharViewType::Police);
    const std::vector<GameEntity*> losers = Followers(small, 3);
    GameEntity& toucher = Follower(big);
    // With the toucher Big has 6 members against 3, so both touches would win and the interval is
    // what holds the second one back.
    Followers(big, 5);
    time.time = 5.0f;
    losers[0]->AddTouchedBy(&toucher);
    // The expectations need the touch of losers[0] to be resolved first; that loss stamps Small
    // with 5 and starts the wait for losers[1].
    losers[1]->AddTouchedBy(&toucher);

    Pass();
    EXPECT_EQ(losers[0]->leaderFollower()->Leader, &big);
    EXPECT_EQ(losers[1]->leaderFollower()->Leader, &small);
    EXPECT_TRUE(losers[1]->hasTouchedBy()) << "tried again in later passes";

    // 0.99 has passed since the loss at 5, just short of the interval; at 6.0 it is over, and the
    // kept touch is resolved without a new contact.
    time.time = 5.99f;
    Pass();
    EXPECT_EQ(losers[1]->leaderFollower()->Leader, &small);

    time.time = 6.0f;
    Pass();
    EXPECT_EQ(losers[1]->leaderFollower()->Leader, &big);
    EXPECT_FALSE(losers[1]->hasTouchedBy());
    EXPECT_EQ(Count(small), 1);
    EXPECT_EQ(Count(big), 8);
}

TEST_F(CrowdRulesTest, WithoutAnIntervalACrowdLosesEveryOutnumberedMemberInOnePass) {
    // With an interval of 0 no time has to pass after a loss, so the first member's switch does
    // not delay the second. The systems are already constructed here, so the test counts on the
    // value being read during the pass.
    general.InfectTimeInterval = 0.0f;
    GameEntity& small = Leader("Small", 14, CharViewType::Ninja1);
    GameEntity& big = Leader("Big", 15, CharViewType::Police);
    const std::vector<GameEntity*> losers = Followers(small, 2);
    GameEntity& toucher = Follower(big);
    Followers(big, 5);
    for (GameEntity* loser : losers)
        loser->AddTouchedBy(&toucher);

    Pass();

    EXPECT_EQ(Count(small), 0);
    EXPECT_EQ(Count(big), 8);
}

TEST_F(CrowdRulesTest, TwoFollowersTouchingEachOtherMoveOneMemberOnly) {
    GameEntity& small = Leader("Small", 14, CharViewType::Ninja1);
    GameEntity& big = Leader("Big", 15, CharViewType::Police);
    GameEntity& weak = Follower(small);
    GameEntity& strong = Follower(big);
    // Big now has 3 members and Small has 1.
    Followers(big, 2);
    time.time = 5.0f;
    weak.AddTouchedBy(&strong);
    // This touch cannot move strong in either order. Resolved first, it compares Small's 1 with
    // Big's 3; resolved second, it finds weak already in Big and is a touch within one crowd.
    strong.AddTouchedBy(&weak);

    Pass();

    // Whichever is resolved first, the strong one's toucher now belongs to its own crowd.
    EXPECT_EQ(weak.leaderFollower()->Leader, &big);
    EXPECT_EQ(strong.leaderFollower()->Leader, &big);
    EXPECT_EQ(Count(small), 0);
    EXPECT_EQ(Count(big), 4);
    EXPECT_FALSE(weak.hasTouchedBy());
    EXPECT_FALSE(strong.hasTouchedBy());
}

TEST_F(CrowdRulesTest, ALeaderThatLosesItsLastFollowerDuringTheContactIsKilledWhenTheIntervalEnds) {
    GameEntity& bot = Leader("Bob", 14, CharViewType::Ninja1);
    GameEntity& player = Leader("Hero", 13, CharViewType::Barsa, true);
    GameEntity& last = Follower(bot);
    const std::vector<GameEntity*> heroes = Followers(player, 3);
    Pass();
    time.time = 5.0f;
    // The outcome below needs the leader's touch to be resolved before its follower's. At that
    // moment bot still has 1 follower, so it is not killed and its touch stays pending.
    bot.AddTouchedBy(heroes[0]);
    last.AddTouchedBy(heroes[1]);

    Pass();
    EXPECT_EQ(Count(bot), 0);
    EXPECT_TRUE(bot.hasTouchedBy()) << "it still had its follower when its touch came up";
    EXPECT_FALSE(bot.isKilled());

    time.time = 5.5f;
    Pass();
    EXPECT_FALSE(bot.isKilled()) << "the interval since its loss runs";

    // The interval since the loss at 5 is over and bot has no followers left, so the touch kept
    // from the first pass now kills it.
    time.time = 6.0f;
    Pass();
    EXPECT_TRUE(bot.isKilled());
    EXPECT_FALSE(bot.isMove());
    EXPECT_FALSE(bot.hasTouchedBy());
    // A killed leader stays an entity with its leader flag; what goes is its movement and its
    // visible object. Its LastInfectTime also keeps the 5 of the lost follower, as the kill itself
    // sets no new stamp.
    EXPECT_FALSE(bot.objectView()->SceneObject->activeSelf());
    EXPECT_TRUE(bot.isCrowdLeader());
    EXPECT_FLOAT_EQ(bot.lastInfectTime()->Value, 5.0f);
    ASSERT_EQ(recorder.kills.size(), 1u);
    EXPECT_EQ(recorder.kills[0].Name, "Bob");
    EXPECT_FALSE(recorder.kills[0].IsLocalPlayer);
    EXPECT_EQ(recorder.kills[0].KilledByName, "Hero");
    EXPECT_TRUE(recorder.kills[0].IsKilledByLocalPlayer);

    // The kill used up the touch, so a further pass must not fire a second signal.
    Pass();
    EXPECT_EQ(recorder.kills.size(), 1u);
}

TEST_F(CrowdRulesTest, ALeaderTouchedByACrowdWithoutFollowersLivesUntilThatCrowdHasOne) {
    GameEntity& player = Leader("Hero", 13, CharViewType::Barsa, true);
    GameEntity& bot = Leader("Bob", 14, CharViewType::Ninja1);
    player.AddTouchedBy(&bot);
    // The interval is over by now, which leaves Bob's count of 0 as the reason why the player
    // survives.
    time.time = 5.0f;

    Pass();
    EXPECT_FALSE(player.isKilled());
    EXPECT_TRUE(player.hasTouchedBy());
    EXPECT_TRUE(recorder.kills.empty());

    // No new touch is recorded: the pending one is enough once Bob has 1 follower against the
    // player's 0.
    Follower(bot);
    Pass();
    EXPECT_TRUE(player.isKilled());
    ASSERT_EQ(recorder.kills.size(), 1u);
    EXPECT_EQ(recorder.kills[0].Name, "Hero");
    EXPECT_TRUE(recorder.kills[0].IsLocalPlayer);
    EXPECT_EQ(recorder.kills[0].KilledByName, "Bob");
    EXPECT_FALSE(recorder.kills[0].IsKilledByLocalPlayer);
}

}  // namespace
}  // namespace crowd
