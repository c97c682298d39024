/*
 * Checks how component changes turn into listener calls: changes are collected as they happen, and
 * each run of the event systems then calls the listeners that entities hold as components. An any
 * event goes to listeners on every entity, a self event only to those on the changed entity.
 * Recorders write each call into one shared log, so the tests compare both content and order. They
 * also change entities from inside a call, since listeners in the game may add, remove or destroy
 * while a pass is under way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/ecs/Contexts.h"
#include "game/ecs/GameCleanupSystems.h"
#include "game/ecs/GameEventSystems.h"

namespace crowd {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes every call it receives to a shared log as "<name>.<operation>(<entity>[, <value>])"; an
// optional action runs inside the call.
class Recorder : public IDestroyedListener,
                 public IFollowersCounterListener,
                 public IGameOverListener,
                 public IGameTimerListener,
                 public IMapMarkerListener,
                 public IMapMarkerRemovedListener,
                 public IVisibleListener,
                 public IVisibleRemovedListener {
public:
    // Keeps a reference to the log, which must therefore outlive the recorder.
    Recorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}

    // Empty by default; a test sets it to act from within the call, and it then runs on every call
    // this recorder gets.
    std::function<void()> during;

    void OnDestroyed(GameEntity* entity) override { Record("OnDestroyed", entity); }
    void OnFollowersCounter(GameEntity* entity, int Value) override {
        Record("OnFollowersCounter", entity, std::to_string(Value));
    }
    void OnGameOver(GameEntity* entity) override { Record("OnGameOver", entity); }
    void OnGameTimer(GameEntity* entity, float TimeLeft) override {
        // The cast drops the fraction, so 30 is logged as "30" and not as "30.000000".
        Record("OnGameTimer", entity, std::to_string(static_cast<int>(TimeLeft)));
    }
    void OnMapMarker(GameEntity* entity, const std::string& SpriteName) override {
        Record("OnMapMarker", entity, SpriteName);
    }
    void OnMapMarkerRemoved(GameEntity* entity) override { Record("OnMapMarkerRemoved", entity); }
    void OnVisible(GameEntity* entity) override { Record("OnVisible", entity); }
    void OnVisibleRemoved(GameEntity* entity) override { Record("OnVisibleRemoved", entity); }

private:
    // Entity 2 with the value "5" gives "first.OnFollowersCounter(2, 5)"; an empty value leaves
    // out the comma too.
    void Record(const char* operation, GameEntity* entity, const std::string& value = "") {
        _log.push_back(_name + "." + operation + "(" + std::to_string(entity->creationIndex()) +
                       (value.empty() ? "" : ", " + value) + ")");
        // Comes after the entry is written, so the entity is no longer read once the action may
        // have destroyed it, and nested effects are logged after their cause.
        if (during)
            during();
    }

    std::vector<std::string>& _log;
    std::string _name;
};

class GameEventSystemsTest : public ::testing::Test {
protected:
    // An entity that holds only listeners, as the screens keep them.
    GameEntity* ListenerEntity() { return game.CreateEntity(); }

    // Declaration order matters here: the event systems need the contexts and must exist before
    // the tests change anything, and both recorders need the log.
    Contexts contexts;
    GameContext& game = contexts.game();
    GameEventSystems events{contexts};
    std::vector<std::string> log;
    Recorder first{log, "first"};
    Recorder second{log, "second"};
};

TEST_F(GameEventSystemsTest, AnAnyEventReachesListenersOnEveryEntityWithTheChangedEntity) {
    ListenerEntity()->AddFollowersCounterListener(&first);   // entity 0
    ListenerEntity()->AddFollowersCounterListener(&second);  // entity 1
    GameEntity* leader = game.CreateEntity();                // entity 2

    // The change is on entity 2 while the listeners sit on 0 and 1; both are told about 2, the
    // entity that changed.
    leader->AddFollowersCounter(5);
    events.Execute();

    EXPECT_THAT(log, ElementsAre("first.OnFollowersCounter(2, 5)", "second.OnFollowersCounter(2, 5)"));
}

TEST_F(GameEventSystemsTest, ASelfEventReachesOnlyTheListenersOnTheChangedEntity) {
    GameEntity* shown = game.CreateEntity();
    GameEntity* other = game.CreateEntity();
    shown->AddVisibleListener(&first);
    other->AddVisibleListener(&second);

    // Both entities have a listener, but only entity 0 changes, so second must stay silent.
    shown->isVisible(true);
    events.Execute();
    EXPECT_THAT(log, ElementsAre("first.OnVisible(0)"));

    log.clear();
    shown->isVisible(false);
    events.Execute();
    EXPECT_THAT(log, IsEmpty());  // no VisibleRemoved listener on it
}

TEST_F(GameEventSystemsTest, ChangesWithinOnePassGiveOneCallWithTheLastValue) {
    ListenerEntity()->AddFollowersCounterListener(&first);
    GameEntity* leader = game.CreateEntity();

    // The first Replace adds the component and the next two swap it. The entity is collected once,
    // and its value is read when the pass runs, so only 3 is reported.
    leader->ReplaceFollowersCounter(1);
    leader->ReplaceFollowersCounter(2);
    leader->ReplaceFollowersCounter(3);
    events.Execute();
    EXPECT_THAT(log, ElementsAre("first.OnFollowersCounter(1, 3)"));

    log.clear();
    // A pass uses up what was collected, so running again without a change reports nothing.
    events.Execute();
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(GameEventSystemsTest, AListenerAddedTwiceIsCalledTwice) {
    GameEntity* holder = ListenerEntity();
    holder->AddGameOverListener(&first);
    // Adding a second listener extends the entity's list, unlike adding a value component twice,
    // which throws. Duplicates are kept.
    holder->AddGameOverListener(&first);

    game.CreateEntity()->isGameOver(true);
    events.Execute();

    EXPECT_THAT(log, ElementsAre("first.OnGameOver(1)", "first.OnGameOver(1)"));
}

TEST_F(GameEventSystemsTest, AListenerThatRemovesItselfIsFollowedByTheOthersOnlyThisTime) {
    GameEntity* holder = ListenerEntity();
    holder->AddFollowersCounterListener(&first);
    holder->AddFollowersCounterListener(&second);
    // Alters the listener list while it is being called. The second listener must still get this
    // event, and the next change reaches only the second.
    first.during = [&] { holder->RemoveFollowersCounterListener(&first); };
    GameEntity* leader = game.CreateEntity();

    leader->ReplaceFollowersCounter(1);
    events.Execute();
    leader->ReplaceFollowersCounter(2);
    events.Execute();

    EXPECT_THAT(log, ElementsAre("first.OnFollowersCounter(1, 1)", "second.OnFollowersCounter(1, 1)",
                                 "second.OnFollowersCounter(1, 2)"));
}

TEST_F(GameEventSystemsTest, AnEntityDestroyedBeforeThePassIsNotReported) {
    ListenerEntity()->AddGameTimerListener(&first);
    GameEntity* timer = game.CreateEntity();

    timer->AddGameTimer(60);
    // The timer was collected when it was added, but it no longer exists when the pass runs, so
    // the event must check the entity before reading it.
    timer->Destroy();
    events.Execute();

    EXPECT_THAT(log, IsEmpty());
}

// The removal is an any event and reaches its listeners; the self listener list went with the entity.
TEST_F(GameEventSystemsTest, ADestroyedMarkerIsReportedAsRemovedOnly) {
    ListenerEntity()->AddMapMarkerRemovedListener(&first);
    GameEntity* marker = game.CreateEntity();
    marker->AddMapMarker("shop");
    marker->isVisible(true);
    marker->AddVisibleRemovedListener(&second);
    // Uses up the events of the setup; nobody listens for those, so the log stays empty.
    events.Execute();

    // Destroying takes away the marker, the visible flag and the listener list on this entity
    // together. Only the listener on the other entity is left to be told.
    marker->Destroy();
    events.Execute();

    EXPECT_THAT(log, ElementsAre("first.OnMapMarkerRemoved(1)"));
}

TEST_F(GameEventSystemsTest, AReplacedMarkerIsReportedWithItsNewNameAndNotAsRemoved) {
    GameEntity* holder = ListenerEntity();
    holder->AddMapMarkerListener(&first);
    holder->AddMapMarkerRemovedListener(&first);
    GameEntity* marker = game.CreateEntity();
    marker->AddMapMarker("shop");
    // Reports the marker's first name, which is then cleared from the log.
    events.Execute();
    log.clear();

    // Underneath, a replacement is a removal followed by an addition. The removed event must
    // therefore look at whether the marker is still absent when the pass runs.
    marker->ReplaceMapMarker("bank");
    events.Execute();

    EXPECT_THAT(log, ElementsAre("first.OnMapMarker(1, bank)"));
}

TEST_F(GameEventSystemsTest, EventsWithoutListenersCallNothing) {
    GameEntity* entity = game.CreateEntity();
    entity->AddFollowersCounter(1);
    entity->AddMapMarker("shop");
    entity->isResetGame(true);
    EXPECT_NO_THROW(events.Execute());
    EXPECT_THAT(log, IsEmpty());
}

// The destroyed event comes before the cleanup group destroys the entity, so listeners still see it.
TEST_F(GameEventSystemsTest, TheDestroyedFlagIsReportedBeforeCleanup) {
    GameCleanupSystems cleanup(contexts);
    GameEntity* listened = game.CreateEntity();
    GameEntity* unlistened = game.CreateEntity();
    listened->AddDestroyedListener(&first);
    bool seenWithItsComponents = false;
    // Reads the entity during the call; a false result would mean that it had already lost its
    // components.
    first.during = [&] { seenWithItsComponents = listened->hasDestroyedListener(); };

    listened->isDestroyed(true);
    // Has no listener, which shows that cleanup does not depend on one.
    unlistened->isDestroyed(true);
    // Events must run before cleanup: an entity destroyed before the pass is not reported at all.
    events.Execute();
    cleanup.Cleanup();

    EXPECT_THAT(log, ElementsAre("first.OnDestroyed(0)"));
    EXPECT_TRUE(seenWithItsComponents);
    EXPECT_FALSE(listened->isEnabled());
    EXPECT_FALSE(unlistened->isEnabled());
}

// A change made by a listener reaches the events that run later in the same pass, the earlier ones in
// the next pass.
TEST_F(GameEventSystemsTest, ListenerChangesReachLaterEventsInTheSamePass) {
    GameEntity* holder = ListenerEntity();
    holder->AddFollowersCounterListener(&first);
    holder->AddGameOverListener(&first);
    holder->AddGameTimerListener(&second);
    GameEntity* leader = game.CreateEntity();
    // Runs for both events that first listens to, so the flag is only set on the earlier one.
    first.during = [&] {
        if (!leader->isGameOver())
            leader->isGameOver(true);
    };
    // The follower event has already run by the time the timer event makes this change, so the new
    // value waits for the next pass.
    second.during = [&] { leader->ReplaceFollowersCounter(9); };

    leader->AddFollowersCounter(1);
    leader->AddGameTimer(30);
    // In this pass the follower event sets the game over flag, the game over event finds it and
    // calls first again, and the timer event then replaces the counter with 9.
    events.Execute();
    EXPECT_THAT(log, ElementsAre("first.OnFollowersCounter(1, 1)", "first.OnGameOver(1)",
                                 "second.OnGameTimer(1, 30)"));

    log.clear();
    // Only the counter changed after its event had run, so the second pass gives a single call,
    // with 9.
    events.Execute();
    EXPECT_THAT(log, ElementsAre("first.OnFollowersCounter(1, 9)"));
}

// A listener may destroy another listener entity or take away a changed entity's component while it
// is called; what it took away is skipped instead of being read.
TEST_F(GameEventSystemsTest, WhatAListenerTookAwayDuringThePassIsSkipped) {
    GameEntity* firstHolder = ListenerEntity();
    GameEntity* secondHolder = ListenerEntity();
    firstHolder->AddFollowersCounterListener(&first);
    secondHolder->AddFollowersCounterListener(&second);
    GameEntity* leader = game.CreateEntity();
    GameEntity* rival = game.CreateEntity();
    // The conditions let the action run more than once, since removing an absent component throws.
    first.during = [&] {
        if (secondHolder->isEnabled())
            secondHolder->Destroy();
        if (rival->hasFollowersCounter())
            rival->RemoveFollowersCounter();
    };

    // The leader, entity 2, changes first and is reported first. That call destroys the second
    // holder and strips entity 3, so neither the second listener nor the rival's counter of 2 may
    // appear in the log.
    leader->AddFollowersCounter(4);
    rival->AddFollowersCounter(2);
    events.Execute();

    EXPECT_THAT(log, ElementsAre("first.OnFollowersCounter(2, 4)"));
}

}  // namespace
}  // namespace crowd
